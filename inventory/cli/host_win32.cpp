#include <windows.h>

#include <ostream>

#include "inventory/cli/host.h"
#include "inventory/system/windows_console.h"
#include "inventory/text/language.h"

namespace inventory {

// The wide command line, so that a name outside the ANSI code page arrives whole.
std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        if (size > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, &argument[0], size, nullptr, nullptr);
        arguments.push_back(argument);
    }
    if (wide != nullptr) LocalFree(wide);
    return arguments;
}

Host ThisHost() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    ReportDate today;
    today.year = static_cast<std::int16_t>(now.wYear);
    today.month = static_cast<std::int8_t>(now.wMonth);
    today.day = static_cast<std::int8_t>(now.wDay);
    Host host{today, system.dwNumberOfProcessors > 0 ? system.dwNumberOfProcessors : 1, EnvironmentLanguage()};
    host.reservesDeviceNames = true;
    return host;
}

struct StandardStreams::Streams {
    WindowsConsoleBuffer outBuffer{STD_OUTPUT_HANDLE};
    WindowsConsoleBuffer errBuffer{STD_ERROR_HANDLE};
    std::ostream out{&outBuffer};
    std::ostream err{&errBuffer};
};

StandardStreams::StandardStreams() : streams_(new Streams) { streams_->err.setf(std::ios::unitbuf); }
StandardStreams::~StandardStreams() { streams_->out.flush(); }

Console StandardStreams::console() { return Console{streams_->out, streams_->err, streams_->errBuffer.isConsole()}; }

}  // namespace inventory
