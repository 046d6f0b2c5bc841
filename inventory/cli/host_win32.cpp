/*
 * Supplies the command line, the local date and the console streams on Windows, with text turned
 * from wide characters into UTF-8. ThisHost also turns on options spelled with a slash and
 * reserved device names, and reports the current folder when it lies in the Windows folder.
 */
#include <windows.h>

#include <ostream>

#include "platform/win32/scoped_handles.h"

#include "inventory/cli/host.h"
#include "inventory/system/system_threads.h"
#include "inventory/system/wide_text.h"
#include "inventory/system/windows_console.h"
#include "inventory/text/language.h"

namespace inventory {

namespace {

// The current folder, where it is the Windows folder or below it.
std::string SystemFolder() {
    wchar_t current[MAX_PATH + 1];
    wchar_t windows[MAX_PATH + 1];
    const DWORD currentLength = GetCurrentDirectoryW(MAX_PATH + 1, current);
    UINT windowsLength = GetWindowsDirectoryW(windows, MAX_PATH + 1);
    // A length of 0 is a failure and one above MAX_PATH means the buffer was too small; either way
    // no folder is reported.
    if (currentLength == 0 || currentLength > MAX_PATH || windowsLength == 0 || windowsLength > MAX_PATH) return {};
    while (windowsLength > 0 && windows[windowsLength - 1] == L'\\') windows[--windowsLength] = L'\0';
    if (currentLength < windowsLength) return {};
    // The match must end at a whole folder name: C:\Windows\System32 passes, C:\WindowsOld does
    // not.
    const wchar_t after = current[windowsLength];
    if (after != L'\0' && after != L'\\') return {};
    // Cuts the path at the Windows folder's length to compare just that part without regard to
    // case, then puts the character back so that the full path is returned.
    current[windowsLength] = L'\0';
    const bool below = lstrcmpiW(current, windows) == 0;
    current[windowsLength] = after;
    return below ? Utf8OfWide(current) : std::string();
}

}  // namespace

// The wide command line, so that a name outside the ANSI code page arrives whole.
std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    const platform::win32::ScopedLocalMemory<wchar_t*> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name. If the split fails the pointer is null and the
    // list stays empty.
    for (int i = 1; wide.get() != nullptr && i < count; ++i) arguments.push_back(Utf8OfWide(wide.get()[i]));
    return arguments;
}

Host ThisHost() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    ReportDate today;
    today.year = static_cast<std::int16_t>(now.wYear);
    today.month = static_cast<std::int8_t>(now.wMonth);
    today.day = static_cast<std::int8_t>(now.wDay);
    Host host;
    host.today = today;
    host.threads = UsableProcessors();
    host.language = EnvironmentLanguage();
    host.spelling.slashOptions = true;
    host.systemFolder = SystemFolder();
    host.reservesDeviceNames = true;
    return host;
}

struct StandardStreams::Streams {
    // The buffers are declared before the streams that write through them, so they are made first
    // and destroyed last.
    WindowsConsoleBuffer outBuffer{STD_OUTPUT_HANDLE};
    WindowsConsoleBuffer errBuffer{STD_ERROR_HANDLE};
    std::ostream out{&outBuffer};
    std::ostream err{&errBuffer};
};

// Errors go out after each write, while ordinary output may wait until the destructor flushes it.
StandardStreams::StandardStreams() : streams_(new Streams) { streams_->err.setf(std::ios::unitbuf); }
StandardStreams::~StandardStreams() { streams_->out.flush(); }

Console StandardStreams::console() { return Console{streams_->out, streams_->err, streams_->errBuffer.isConsole()}; }

}  // namespace inventory
