#pragma once
#include <string>

#include <windows.h>

namespace driver {

// A window's text read through the Unicode call, as UTF-8: what the window
// holds, whatever the system's code page.
std::string Utf8TextOf(HWND window);

}  // namespace driver
