/*
 * Starts a program from a raw command line and, where asked, waits for its end. The three entry
 * points share Start, and the two that wait pass the process handle on to AwaitExit, which closes
 * it. Their return value is 1 for a failed start or a timeout; the program's own exit code is only
 * printed and does not change it.
 */
#include "process_start.h"

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace driver {

namespace {

// On success the caller owns both handles in process; on failure there is nothing to close.
bool Start(const char* commandLine, DWORD flags, PROCESS_INFORMATION& process) {
    // CreateProcessA may write into the command line.
    std::vector<char> line(commandLine, commandLine + std::char_traits<char>::length(commandLine) + 1);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "cannot start [%s]: error %lu\n", commandLine, GetLastError());
        return false;
    }
    return true;
}

// Prints the exit code, or "timeout" after ending the program; closes it.
int AwaitExit(HANDLE process, unsigned long timeoutMs) {
    int result = 0;
    if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        std::printf("exit\t%lu\n", code);
    } else {
        TerminateProcess(process, 124);
        std::printf("timeout\n");
        result = 1;
    }
    CloseHandle(process);
    return result;
}

}  // namespace

int RunCommandLine(const char* commandLine, unsigned long timeoutMs) {
    PROCESS_INFORMATION process;
    if (!Start(commandLine, 0, process)) return 1;
    CloseHandle(process.hThread);
    return AwaitExit(process.hProcess, timeoutMs);
}

int RunCommandLineHeld(const char* commandLine, const char* goFile, unsigned long timeoutMs) {
    PROCESS_INFORMATION process;
    if (!Start(commandLine, CREATE_SUSPENDED, process)) return 1;
    std::printf("pid\t%lu\n", process.dwProcessId);
    // The test needs the id while the program is still held, and output to a pipe would otherwise
    // stay in the buffer.
    std::fflush(stdout);
    const DWORD start = GetTickCount();
    while (GetFileAttributesA(goFile) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < timeoutMs) Sleep(50);
    // Reached after a timeout as well, so the program runs even if goFile never appears.
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    // The wait for the end has its own full timeoutMs: with 5000 the call can take about 10
    // seconds in all.
    return AwaitExit(process.hProcess, timeoutMs);
}

int LaunchCommandLine(const char* commandLine) {
    PROCESS_INFORMATION process;
    if (!Start(commandLine, 0, process)) return 1;
    CloseHandle(process.hThread);
    // Closing the handles does not end the process.
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace driver
