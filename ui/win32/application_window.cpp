#include "ui/win32/application_window.h"

#include "ui/resources/resource_ids.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_text.h"

namespace ui::win32 {
namespace {

constexpr char kClassName[] = "TApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::string& title) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RoutedWindowProc<ApplicationWindow>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
    windowClass.lpszClassName = kClassName;
    created_ = RegisterWindowClass(windowClass);
    if (!created_.ok()) return;

    // No size, so that only its taskbar button shows.
    window_ = CreateClassWindow(0, kClassName, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                                nullptr, instance, this);
    if (!window_) {
        created_ = platform::Error{std::string("Cannot create window ") + kClassName};
        return;
    }
    SetText(window_, title);
}

ApplicationWindow::~ApplicationWindow() {
    if (window_) DestroyWindow(window_);
}

void ApplicationWindow::Show() const { ShowWindow(window_, SW_SHOWNA); }

void ApplicationWindow::Minimize() const {
    ShowWindow(window_, SW_MINIMIZE);
    if (mainWindow_) ShowWindow(mainWindow_, SW_HIDE);
}

LRESULT ApplicationWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // Closing the taskbar button closes the program.
            if (mainWindow_) PostMessageA(mainWindow_, WM_CLOSE, 0, 0);
            return 0;
        case WM_SETFOCUS:
            if (mainWindow_ && IsWindowVisible(mainWindow_) && IsWindowEnabled(mainWindow_)) SetFocus(mainWindow_);
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_RESTORE && mainWindow_) {
                DefaultWindowProc(window_, message, wParam, lParam);
                ShowWindow(mainWindow_, SW_SHOW);
                SetActiveWindow(mainWindow_);
                return 0;
            }
            break;
    }
    return DefaultWindowProc(window_, message, wParam, lParam);
}

}  // namespace ui::win32
