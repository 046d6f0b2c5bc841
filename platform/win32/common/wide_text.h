#pragma once
// Single-byte text made into the UTF-16 of the Unicode window functions.
#include <windows.h>

#include <string>

namespace platform::win32 {

// The code page of the program's own texts.
inline constexpr UINT kProgramCodePage = 1251;

// text, whose bytes are in codePage.
std::wstring Widen(const std::string& text, UINT codePage);

}  // namespace platform::win32
