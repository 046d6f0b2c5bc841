#pragma once
// Functions that older systems lack, looked up in KERNEL32 at run time so
// that the program still loads there. Each gives nullptr where it is missing.
#include <windows.h>

namespace platform::win32::dynamic_calls {

// Missing on the first release of Windows 95 (it came with OSR2).
using GetDiskFreeSpaceExAFunction = BOOL(WINAPI*)(LPCSTR rootPath, PULARGE_INTEGER freeBytesAvailable,
                                                  PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFreeBytes);
GetDiskFreeSpaceExAFunction GetDiskFreeSpaceExA();

// Missing before Windows 2000 (95, 98, ME and NT 4).
using GlobalMemoryStatusExFunction = BOOL(WINAPI*)(LPMEMORYSTATUSEX status);
GlobalMemoryStatusExFunction GlobalMemoryStatusEx();

}  // namespace platform::win32::dynamic_calls
