// The Windows program: the system's services and windows around the program's
// logic. Its entry point is its own: the C runtime's startup code needs a newer
// processor than the program does, and the program reads its command line
// itself and has no static objects to construct.
#include <windows.h>

#include "app/program.h"
#include "platform/win32/win32_services.h"
#include "texts/literals.h"
#include "ui/application.h"
#include "ui/win32/win32_window_system.h"

namespace {

int RunWindowsProgram(HINSTANCE instance) {
    platform::win32::Win32Services services;
    ui::win32::Win32WindowSystem windows(instance, [&services](HWND applicationWindow, HWND mainWindow) {
        services.messageBoxes.SetOwners(applicationWindow, mainWindow);
    });
    const platform::Expected<int> exitCode = app::RunProgram(services.os, windows);
    if (exitCode.ok()) return exitCode.value();
    // The windows could not be made: there is no program to run.
    services.messageBoxes.Show(platform::BoxOwner::Application, ui::ErrorBoxText(exitCode.error().message),
                               exitCode.error().origin, texts::kApplicationTitle, platform::BoxIcon::Error);
    return 1;
}

}  // namespace

extern "C" [[noreturn]] void VelmoraStartup() {
    // The floating-point unit as the C runtime leaves it for a program:
    // 64-bit precision, to nearest, every exception masked.
    asm volatile("fninit");
    ExitProcess(static_cast<UINT>(RunWindowsProgram(GetModuleHandleA(nullptr))));
}
