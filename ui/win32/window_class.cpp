#include "ui/win32/window_class.h"

#include <string>

#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/common/wide_text.h"

namespace ui::win32 {

namespace dynamic_calls = platform::win32::dynamic_calls;
using platform::win32::Widen;

namespace {

bool RegisterWide(const dynamic_calls::WideWindowCalls& wide, const WNDCLASSA& windowClass) {
    const std::wstring className = Widen(windowClass.lpszClassName, CP_ACP);
    WNDCLASSW wideClass{};
    wideClass.style = windowClass.style;
    wideClass.lpfnWndProc = windowClass.lpfnWndProc;
    wideClass.cbClsExtra = windowClass.cbClsExtra;
    wideClass.cbWndExtra = windowClass.cbWndExtra;
    wideClass.hInstance = windowClass.hInstance;
    wideClass.hIcon = windowClass.hIcon;
    wideClass.hCursor = windowClass.hCursor;
    wideClass.hbrBackground = windowClass.hbrBackground;
    wideClass.lpszClassName = className.c_str();
    if (wide.RegisterClassW(&wideClass)) return true;
    WNDCLASSW existing;
    return wide.GetClassInfoW(windowClass.hInstance, className.c_str(), &existing) != FALSE;
}

bool RegisterAnsi(const WNDCLASSA& windowClass) {
    if (RegisterClassA(&windowClass)) return true;
    WNDCLASSA existing;
    return GetClassInfoA(windowClass.hInstance, windowClass.lpszClassName, &existing) != FALSE;
}

}  // namespace

platform::Status RegisterWindowClass(const WNDCLASSA& windowClass) {
    const auto* wide = dynamic_calls::WideWindows();
    if (wide ? RegisterWide(*wide, windowClass) : RegisterAnsi(windowClass)) return {};
    return platform::Error{std::string("Cannot register window class ") + windowClass.lpszClassName};
}

HWND CreateClassWindow(DWORD exStyle, const char* className, DWORD style, int left, int top, int width, int height,
                       HWND parent, HMENU menu, HINSTANCE instance, void* parameter) {
    if (const auto* wide = dynamic_calls::WideWindows()) {
        return wide->CreateWindowExW(exStyle, Widen(className, CP_ACP).c_str(), L"", style, left, top, width, height,
                                     parent, menu, instance, parameter);
    }
    return CreateWindowExA(exStyle, className, "", style, left, top, width, height, parent, menu, instance, parameter);
}

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto* wide = dynamic_calls::WideWindows()) return wide->DefWindowProcW(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace ui::win32
