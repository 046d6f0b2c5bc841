#pragma once
#include <windows.h>

#include <functional>

#include "ui/window_system.h"

namespace ui::win32 {

// The form as real windows, run by the system's message loop.
class Win32WindowSystem : public ui::WindowSystem {
public:
    // Told the windows that own the boxes once they exist, and nullptr for
    // both once they are gone.
    using OwnersChanged = std::function<void(HWND applicationWindow, HWND mainWindow)>;

    Win32WindowSystem(HINSTANCE instance, OwnersChanged ownersChanged);

    // Fails when the windows can't be created.
    platform::Status Run(ui::TApplication& application, ui::TForm1& form) override;

private:
    HINSTANCE instance_;
    OwnersChanged ownersChanged_;
};

}  // namespace ui::win32
