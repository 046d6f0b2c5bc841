#pragma once
#include <windows.h>

namespace ui::win32 {

// Registers a window class; one already registered by this program is fine.
// Throws when the class can't be registered.
void RegisterWindowClass(const WNDCLASSA& windowClass);

}  // namespace ui::win32
