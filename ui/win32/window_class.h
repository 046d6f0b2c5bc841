#pragma once
// Window classes and the windows made of them: Unicode ones where the system
// has the Unicode window functions, so that they hold any text; ANSI ones
// elsewhere. A window procedure hands on what it leaves to DefaultWindowProc.
#include <windows.h>

#include "platform/error.h"

namespace ui::win32 {

// Registers a window class; one already registered by this program is fine.
// Fails when the class can't be registered.
platform::Status RegisterWindowClass(const WNDCLASSA& windowClass);

// A window, without text, of a class registered above or of a system class;
// nullptr when it can't be made.
HWND CreateClassWindow(DWORD exStyle, const char* className, DWORD style, int left, int top, int width, int height,
                       HWND parent, HMENU menu, HINSTANCE instance, void* parameter);

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window procedure of a class whose windows belong to an Owner object,
// passed as the creation parameter: it hands each message to
// Owner::OnMessage once the owner holds its handle, and to the default
// procedure before that.
template <typename Owner>
LRESULT CALLBACK RoutedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // lpCreateParams sits alike in the ANSI and the Unicode form.
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG>(create->lpCreateParams));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongA(window, GWL_USERDATA));
    if (!owner || !owner->Handle()) return DefaultWindowProc(window, message, wParam, lParam);
    return owner->OnMessage(message, wParam, lParam);
}

}  // namespace ui::win32
