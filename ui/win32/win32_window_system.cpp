#include "ui/win32/win32_window_system.h"

#include <utility>

#include "platform/win32/common/dynamic_calls.h"
#include "ui/win32/application_window.h"
#include "ui/win32/form_font.h"
#include "ui/win32/main_window.h"

namespace ui::win32 {
namespace {

// Until the main window is gone; the dialog keys give Tab and Enter their
// meaning. Unicode windows get their messages through the Unicode calls.
void RunMessageLoop(const MainWindow& mainWindow) {
    const auto* wide = platform::win32::dynamic_calls::WideWindows();
    const auto getMessage = wide ? wide->GetMessageW : GetMessageA;
    const auto isDialogMessage = wide ? wide->IsDialogMessageW : IsDialogMessageA;
    const auto dispatchMessage = wide ? wide->DispatchMessageW : DispatchMessageA;
    MSG message;
    while (mainWindow.Exists() && getMessage(&message, nullptr, 0, 0) > 0) {
        if (mainWindow.Exists() && isDialogMessage(mainWindow.Handle(), &message)) continue;
        TranslateMessage(&message);
        dispatchMessage(&message);
    }
}

// Keeps the owners of the boxes known for exactly as long as the windows live.
class OwnersAnnouncement {
public:
    OwnersAnnouncement(const Win32WindowSystem::OwnersChanged& ownersChanged, HWND applicationWindow, HWND mainWindow)
        : ownersChanged_(ownersChanged) {
        ownersChanged_(applicationWindow, mainWindow);
    }
    ~OwnersAnnouncement() { ownersChanged_(nullptr, nullptr); }
    OwnersAnnouncement(const OwnersAnnouncement&) = delete;
    OwnersAnnouncement& operator=(const OwnersAnnouncement&) = delete;

private:
    const Win32WindowSystem::OwnersChanged& ownersChanged_;
};

}  // namespace

Win32WindowSystem::Win32WindowSystem(HINSTANCE instance, OwnersChanged ownersChanged)
    : instance_(instance), ownersChanged_(std::move(ownersChanged)) {}

platform::Status Win32WindowSystem::Run(ui::TApplication& application, ui::TForm1& form) {
    const FormFont font;
    if (platform::Status created = font.Created(); !created.ok()) return created;
    ApplicationWindow applicationWindow(instance_, application.Title);
    if (!applicationWindow.Created().ok()) return applicationWindow.Created();
    MainWindow::CreateArgs args;
    args.instance = instance_;
    args.owner = &applicationWindow;
    args.font = font.Handle();
    MainWindow mainWindow(args, application, form);
    if (!mainWindow.Created().ok()) return mainWindow.Created();
    applicationWindow.SetMainWindow(mainWindow.Handle());
    const OwnersAnnouncement owners(ownersChanged_, applicationWindow.Handle(), mainWindow.Handle());

    applicationWindow.Show();
    mainWindow.Show();
    form.FormShow();
    RunMessageLoop(mainWindow);
    return {};
}

}  // namespace ui::win32
