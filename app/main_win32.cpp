// The Windows program: the system's services and windows around the program's logic.
#include <windows.h>

#include "app/program.h"
#include "platform/win32/win32_services.h"
#include "texts/literals.h"
#include "ui/application.h"
#include "ui/win32/win32_window_system.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    platform::win32::Win32Services services;
    ui::win32::Win32WindowSystem windows(instance, [&services](HWND applicationWindow, HWND mainWindow) {
        services.messageBoxes.SetOwners(applicationWindow, mainWindow);
    });
    const platform::Expected<int> exitCode = app::RunProgram(services.os, windows);
    if (exitCode.ok()) return exitCode.value();
    // The windows could not be made: there is no program to run.
    services.messageBoxes.show(platform::BoxOwner::Application, ui::ErrorBoxText(exitCode.error().message),
                               exitCode.error().origin, texts::kApplicationTitle, platform::BoxIcon::Error);
    return 1;
}
