#include "process_start.h"

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace driver {

namespace {

bool Start(const char* commandLine, PROCESS_INFORMATION& process) {
    // CreateProcessA may write into the command line.
    std::vector<char> line(commandLine, commandLine + std::char_traits<char>::length(commandLine) + 1);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "cannot start [%s]: error %lu\n", commandLine, GetLastError());
        return false;
    }
    CloseHandle(process.hThread);
    return true;
}

}  // namespace

int RunCommandLine(const char* commandLine, unsigned long timeoutMs) {
    PROCESS_INFORMATION process;
    if (!Start(commandLine, process)) return 1;
    int result = 0;
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        std::printf("exit\t%lu\n", code);
    } else {
        TerminateProcess(process.hProcess, 124);
        std::printf("timeout\n");
        result = 1;
    }
    CloseHandle(process.hProcess);
    return result;
}

int LaunchCommandLine(const char* commandLine) {
    PROCESS_INFORMATION process;
    if (!Start(commandLine, process)) return 1;
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace driver
