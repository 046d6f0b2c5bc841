#pragma once
#include <windows.h>

#include <vector>

#include "platform/error.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/win32/application_window.h"
#include "ui/win32/child_control.h"
#include "ui/win32/window_class.h"

namespace ui::win32 {

// The form on screen: window class TForm1 with its controls. It mirrors every
// change of the form's fields, buttons and timers, and hands clicks and timer
// ticks to the form through the application, which shows the errors they end with.
class MainWindow {
public:
    struct CreateArgs {
        HINSTANCE instance = nullptr;
        ApplicationWindow* owner = nullptr;
        HFONT font = nullptr;
    };

    // Creates the window hidden, centred on the screen.
    MainWindow(const CreateArgs& args, ui::TApplication& application, ui::TForm1& form);
    // Detaches from the form, which outlives the window.
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    bool Exists() const { return window_ != nullptr; }
    // Fails when the window or one of its controls could not be created.
    const platform::Status& Created() const { return created_; }
    void Show() const;

private:
    struct ButtonBinding {
        int id;
        ui::TButton* button;
    };
    struct TimerBinding {
        UINT_PTR id;
        ui::TTimer* timer;
    };

    friend LRESULT CALLBACK RoutedWindowProc<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    platform::Status CreateControls(HFONT font);
    void AttachTimers();
    void OnCommand(int id);
    void OnTimer(UINT_PTR id);
    void OnActivate(bool active);
    void OnDestroy();
    void DetachAndDestroy();
    void Close() const;

    ApplicationWindow& owner_;
    ui::TApplication& application_;
    ui::TForm1& form_;
    HWND window_ = nullptr;
    std::vector<ChildControl> controls_;
    std::vector<ButtonBinding> buttons_;
    std::vector<TimerBinding> timers_;
    int defaultButtonId_ = 0;
    HWND focusBeforeDeactivation_ = nullptr;
    platform::Status created_;
};

}  // namespace ui::win32
