#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/common/wide_text.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

void Win32MessageBoxes::SetOwners(HWND applicationWindow, HWND mainWindow) {
    applicationWindow_ = applicationWindow;
    mainWindow_ = mainWindow;
}

void Win32MessageBoxes::Show(BoxOwner owner, const std::string& text, TextOrigin textOrigin, const std::string& title,
                             BoxIcon icon) {
    const HWND window = owner == BoxOwner::MainWindow ? mainWindow_ : applicationWindow_;
    const UINT style = MB_OK | (icon == BoxIcon::Error ? MB_ICONERROR : 0);
    if (const auto* wide = dynamic_calls::WideWindows()) {
        const UINT textCodePage = textOrigin == TextOrigin::System ? CP_ACP : kProgramCodePage;
        wide->MessageBoxW(window, Widen(text, textCodePage).c_str(), Widen(title, kProgramCodePage).c_str(), style);
        return;
    }
    MessageBoxA(window, text.c_str(), title.c_str(), style);
}

}  // namespace platform::win32
