#include "inventory/output/page/collation_hint.h"

#include "inventory/text/utf8.h"

namespace inventory {
namespace {

constexpr std::uint8_t kSign = 0x01;      // + the sign's code: blanks and punctuation first
constexpr std::uint8_t kNumber = 0x60;    // + the count of digits, then each digit
constexpr std::uint8_t kDigit = 0x70;     // + the digit
constexpr std::uint8_t kCyrillic = 0x80;  // + the letter's place in а..я
constexpr std::uint8_t kLatin = 0xC0;     // + the letter's place in a..z
constexpr std::uint8_t kOther = 0xF0;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The place in а..я of a Cyrillic letter of either case, ё as е.
int CyrillicPlace(char32_t c) {
    if (c == 0x0401 || c == 0x0451) return 5;
    if (c >= 0x0410 && c <= 0x042F) return static_cast<int>(c - 0x0410);
    if (c >= 0x0430 && c <= 0x044F) return static_cast<int>(c - 0x0430);
    return 33;
}

}  // namespace

CollationHint CollationHintOf(std::string_view utf8) {
    CollationHint key{};
    std::size_t at = 0;
    const auto put = [&](std::uint8_t byte) {
        if (at < key.size()) key[at++] = byte;
    };
    for (std::size_t i = 0; i < utf8.size() && at < key.size();) {
        std::size_t next = i;
        const char32_t c = NextUtf8(utf8, next);
        if (IsDigit(c)) {
            // Leading zeros don't count; the longer number is the larger.
            std::size_t end = i;
            while (end < utf8.size() && IsDigit(static_cast<unsigned char>(utf8[end]))) ++end;
            std::size_t start = i;
            while (start + 1 < end && utf8[start] == '0') ++start;
            put(static_cast<std::uint8_t>(kNumber + (end - start < 15 ? end - start : 15)));
            for (std::size_t d = start; d < end; ++d) put(static_cast<std::uint8_t>(kDigit + (utf8[d] - '0')));
            i = end;
            continue;
        }
        i = next;
        if (c >= 'A' && c <= 'Z') {
            put(static_cast<std::uint8_t>(kLatin + (c - 'A')));
        } else if (c >= 'a' && c <= 'z') {
            put(static_cast<std::uint8_t>(kLatin + (c - 'a')));
        } else if (c < 0x80) {
            put(static_cast<std::uint8_t>(kSign + (c < 0x20 ? 0 : c - 0x20)));
        } else if (c >= 0x0400 && c <= 0x04FF) {
            put(static_cast<std::uint8_t>(kCyrillic + CyrillicPlace(c)));
        } else {
            put(kOther);
        }
    }
    return key;
}

}  // namespace inventory
