#pragma once
#include <windows.h>

#include <string>

#include "platform/error.h"
#include "ui/win32/window_class.h"

namespace ui::win32 {

// The application's own window: never seen itself, it owns the main window
// and carries the program's taskbar button, titled with the application
// title. Minimising the program minimises this window and hides the main one.
class ApplicationWindow {
public:
    ApplicationWindow(HINSTANCE instance, const std::string& title);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return window_; }
    // Fails when the window could not be created.
    const platform::Status& Created() const { return created_; }
    // The window that it hands focus, closing and restoring on to.
    void SetMainWindow(HWND mainWindow) { mainWindow_ = mainWindow; }
    void Show() const;
    void Minimize() const;

private:
    friend LRESULT CALLBACK RoutedWindowProc<ApplicationWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HWND mainWindow_ = nullptr;
    platform::Status created_;
};

}  // namespace ui::win32
