// velmora-inventory: turns a folder of Velmora reports into one table.
#include <iostream>
#include <string>
#include <vector>

#include "inventory/std_file_system.h"
#include "inventory/tool.h"

#ifdef _WIN32
#include <windows.h>

#include "inventory/windows_console.h"
#else
#include <unistd.h>

#include <ctime>
#include <thread>
#endif

namespace {

#ifdef _WIN32

// The wide command line, so that a name outside the ANSI code page arrives whole.
std::vector<std::string> Arguments() {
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

inventory::Host ThisHost() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    inventory::ReportDate today;
    today.year = static_cast<std::int16_t>(now.wYear);
    today.month = static_cast<std::int8_t>(now.wMonth);
    today.day = static_cast<std::int8_t>(now.wDay);
    return inventory::Host{today, system.dwNumberOfProcessors > 0 ? system.dwNumberOfProcessors : 1};
}

#else

inventory::Host ThisHost() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    inventory::ReportDate today;
    today.year = static_cast<std::int16_t>(local.tm_year + 1900);
    today.month = static_cast<std::int8_t>(local.tm_mon + 1);
    today.day = static_cast<std::int8_t>(local.tm_mday);
    const unsigned cores = std::thread::hardware_concurrency();
    return inventory::Host{today, cores > 0 ? cores : 1};
}

#endif

}  // namespace

int main(int argc, char** argv) {
    inventory::StdFileSystem files;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    inventory::WindowsConsoleBuffer outBuffer(STD_OUTPUT_HANDLE);
    inventory::WindowsConsoleBuffer errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err.setf(std::ios::unitbuf);
    const int status =
        inventory::RunInventory(Arguments(), files, inventory::Console{out, err, errBuffer.isConsole()}, ThisHost());
    out.flush();
    return status;
#else
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return inventory::RunInventory(arguments, files, inventory::Console{std::cout, std::cerr, isatty(2) != 0},
                                   ThisHost());
#endif
}
