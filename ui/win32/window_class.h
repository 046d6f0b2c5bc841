#pragma once
// Window classes and the windows made of them: Unicode ones where the system
// has the Unicode window functions, so that they hold any text; ANSI ones
// elsewhere. A window procedure hands on what it leaves to DefaultWindowProc.
#include <windows.h>

namespace ui::win32 {

// Registers a window class; one already registered by this program is fine.
// Throws when the class can't be registered.
void RegisterWindowClass(const WNDCLASSA& windowClass);

// A window, without text, of a class registered above or of a system class;
// nullptr when it can't be made.
HWND CreateClassWindow(DWORD exStyle, const char* className, DWORD style, int left, int top, int width, int height,
                       HWND parent, HMENU menu, HINSTANCE instance, void* parameter);

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ui::win32
