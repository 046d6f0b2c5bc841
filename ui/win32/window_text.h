#pragma once
// Every text that the program puts into a window goes through here, so that
// how text reaches the system is decided in this one place.
#include <windows.h>

#include <string>

namespace ui::win32 {

// text is in the program's code page, Windows-1251.
void SetText(HWND window, const std::string& text);

}  // namespace ui::win32
