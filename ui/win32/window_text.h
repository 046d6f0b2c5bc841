#pragma once
// Every text that the program puts into a window goes through here, so that
// how text reaches the system is decided in this one place.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/text_origin.h"

namespace ui::win32 {

// text is the program's own, in Windows-1251.
void SetText(HWND window, const std::string& text);
// Each run is in its own code page: the program's or the system's.
void SetText(HWND window, const std::vector<platform::TextRun>& runs);

}  // namespace ui::win32
