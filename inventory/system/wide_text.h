#pragma once
// Windows' wide text as the tool's UTF-8, through the one UTF-16 decoding of
// text/utf8.h; for the Windows files only, where wchar_t is UTF-16.
#include <cstddef>
#include <cwchar>
#include <string>

#include "inventory/text/utf8.h"

namespace inventory {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide text is UTF-16 only on Windows");

inline std::string Utf8OfWide(const wchar_t* wide, std::size_t length) {
    return Utf8OfUtf16(std::u16string(wide, wide + length));
}

inline std::string Utf8OfWide(const wchar_t* wide) { return Utf8OfWide(wide, std::wcslen(wide)); }

}  // namespace inventory
