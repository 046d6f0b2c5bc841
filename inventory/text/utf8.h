#pragma once
// One UTF-8 character at a time, both ways.
#include <string>
#include <string_view>

namespace inventory {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(char32_t c, std::string& out);

// Decodes the sequence at text[i] and moves i past it; a malformed or
// overlong one gives kReplacementCharacter and moves past its first byte only.
char32_t NextUtf8(std::string_view text, std::size_t& i);

// UTF-16 as Windows names hold it: a surrogate without its other half gives
// kReplacementCharacter.
std::string Utf8OfUtf16(std::u16string_view utf16);

}  // namespace inventory
