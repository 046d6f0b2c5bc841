// velmora_test_driver COMMAND [ARGUMENTS]: looks at or works the program's
// windows for the Wine tests. Controls go by the names of the program's table
// of controls (Button1, StaticText4, ...).
// Exit code 0 on success, 1 when what was asked for is not there, 2 on bad use.
// With --utf8 first, window texts are read through the Unicode calls and
// printed in UTF-8.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <windows.h>

#include "control_names.h"
#include "file_facts.h"
#include "process_start.h"
#include "registry_access.h"
#include "window_facts.h"

namespace {

// Polls until found() holds or timeoutMs pass.
bool WaitFor(const std::function<bool()>& found, unsigned long timeoutMs) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
    // 0x20, or 32 ms.
    const DWORD start = GetTickCount();
    for (;;) {
        // Looked at before the time is checked, so a timeout of 0 still gives one look.
        if (found()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(50);
    }
}

// Ends the driver with code 1 instead of returning null, so callers use the handle unchecked.
HWND MainWindowOrFail() {
    const HWND window = driver::FindMainWindow();
    if (!window) {
        std::fprintf(stderr, "no window of class TForm1\n");
        std::exit(1);
    }
    return window;
}

// An id of 0 means that the table lacks the name. That case and a control missing from the window
// end the same way, with code 1.
HWND ControlOrFail(HWND mainWindow, const char* name) {
    const int id = driver::ControlIdOf(name);
    const HWND control = id ? GetDlgItem(mainWindow, id) : nullptr;
    if (!control) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return control;
}

// Presses the button and looks at the window before the program can go on:
// its thread is held until everything is read.
int ClickAndLook(HWND mainWindow, HWND button) {
    // Sent, not posted: the call returns once the button has handled the click, and the thread is
    // suspended right after that.
    SendMessageA(button, BM_CLICK, 0, 0);
    // The thread that created the main window is the one that runs its message loop, so holding it
    // stops the form from changing.
    const DWORD threadId = GetWindowThreadProcessId(mainWindow, nullptr);
    const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, threadId);
    if (!thread) return 1;
    SuspendThread(thread);
    driver::PrintControls(mainWindow);
    // Written out while the program is still held, so the reader has the whole picture before
    // anything moves on.
    std::fflush(stdout);
    ResumeThread(thread);
    CloseHandle(thread);
    return 0;
}

// Returns the code for bad use, so that callers can return it from main or hand it to exit.
int Usage() {
    std::fprintf(stderr,
                 "usage: [--utf8] COMMAND\n"
                 "commands: wait-window MS | wait-gone MS | window | controls | click NAME | click-and-look NAME\n"
                 "          post-click NAME | enter | wait-enabled NAME MS | close | minimize | restore\n"
                 "          box MS | box-ok | version EXE | icons EXE\n"
                 "          run MS COMMAND-LINE | run-held MS GO-FILE COMMAND-LINE | launch COMMAND-LINE\n"
                 "          allow-only-query-value KEY\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Dropping the option shifts the rest down by one: the command is at index 1 and its first
    // argument at index 2, with or without --utf8.
    if (argc > 1 && std::strcmp(argv[1], "--utf8") == 0) {
        driver::ReadTextsAsUtf8();
        --argc;
        ++argv;
    }
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // A missing argument ends the driver with the usage text and code 2, so the pointer returned
    // is good to use.
    const auto argument = [&](int i) -> const char* {
        if (i >= argc) std::exit(Usage());
        return argv[i];
    };
    const auto milliseconds = [&](int i) { return std::strtoul(argument(i), nullptr, 10); };

    if (command == "wait-window") {
        // The window can exist before it is shown, so finding it is not enough.
        return WaitFor(
                   [] {
                       const HWND window = driver::FindMainWindow();
                       return window && IsWindowVisible(window);
                   },
                   milliseconds(2))
                   ? 0
                   : 1;
    }
    if (command == "wait-gone")
        return WaitFor([] { return driver::FindMainWindow() == nullptr; }, milliseconds(2)) ? 0 : 1;
    if (command == "version") return driver::PrintVersion(argument(2)) ? 0 : 1;
    if (command == "icons") return driver::PrintIcons(argument(2)) ? 0 : 1;
    if (command == "run") return driver::RunCommandLine(argument(3), milliseconds(2));
    // The command line comes last in the driver's arguments but first in the function's, hence the
    // falling indexes.
    if (command == "run-held") return driver::RunCommandLineHeld(argument(4), argument(3), milliseconds(2));
    if (command == "launch") return driver::LaunchCommandLine(argument(2));
    if (command == "allow-only-query-value") return driver::AllowOnlyQueryValue(argument(2)) ? 0 : 1;

    // The commands above work without the program's window; those below need it, and the driver
    // ends here with code 1 when there is none.
    const HWND mainWindow = MainWindowOrFail();
    if (command == "window") {
        driver::PrintWindow(mainWindow);
    } else if (command == "controls") {
        driver::PrintControls(mainWindow);
    } else if (command == "click") {
        SendMessageA(ControlOrFail(mainWindow, argument(2)), BM_CLICK, 0, 0);
    } else if (command == "click-and-look") {
        return ClickAndLook(mainWindow, ControlOrFail(mainWindow, argument(2)));
    } else if (command == "post-click") {
        // Posted, so the driver returns at once even if the click opens a message box; a sent
        // click would wait until that box is closed.
        PostMessageA(ControlOrFail(mainWindow, argument(2)), BM_CLICK, 0, 0);
    } else if (command == "enter") {
        // Both halves of the key press pass through the program's message queue in this order, so
        // its message loop sees them as it would see typed keys. Sent messages would go past the
        // loop.
        PostMessageA(mainWindow, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        PostMessageA(mainWindow, WM_KEYUP, VK_RETURN, 0xC01C0001);
    } else if (command == "wait-enabled") {
        const HWND control = ControlOrFail(mainWindow, argument(2));
        return WaitFor([control] { return IsWindowEnabled(control) != FALSE; }, milliseconds(3)) ? 0 : 1;
    } else if (command == "close") {
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    } else if (command == "minimize") {
        PostMessageA(mainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (command == "restore") {
        // Restoring goes to the form's owner window, while minimizing is asked of the form itself.
        // PrintWindow reports the state of that owner as owner.minimized.
        PostMessageA(GetWindow(mainWindow, GW_OWNER), WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (command == "box") {
        HWND box = nullptr;
        // The lambda keeps the handle it found, so the box that ended the wait is the one printed.
        if (!WaitFor([&] { return (box = driver::FindMessageBox(mainWindow)) != nullptr; }, milliseconds(2))) return 1;
        driver::PrintMessageBox(box);
    } else if (command == "box-ok") {
        const HWND box = driver::FindMessageBox(mainWindow);
        if (!box) return 1;
        // This is the command an OK button sends to its dialog, so the button itself need not be
        // looked up.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    } else {
        return Usage();
    }
    // For the posted commands, success means that the message was queued, not that the program has
    // acted on it.
    return 0;
}
