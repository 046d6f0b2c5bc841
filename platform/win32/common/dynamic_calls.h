#pragma once
// Functions that older systems lack, looked up in KERNEL32 and USER32 at run
// time so that the program still loads there. Each gives nullptr where it is
// missing. The sockets library is loaded here too.
#include <windows.h>

namespace platform::win32::dynamic_calls {

// Missing on the first release of Windows 95 (it came with OSR2).
using GetDiskFreeSpaceExAFunction = BOOL(WINAPI*)(LPCSTR rootPath, PULARGE_INTEGER freeBytesAvailable,
                                                  PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFreeBytes);
GetDiskFreeSpaceExAFunction GetDiskFreeSpaceExA();

// Missing before Windows 2000 (95, 98 and ME, NT 4).
using GlobalMemoryStatusExFunction = BOOL(WINAPI*)(LPMEMORYSTATUSEX status);
GlobalMemoryStatusExFunction GlobalMemoryStatusEx();

// Missing before Windows 2000 (95, 98 and ME, NT 4).
using GetUserDefaultUILanguageFunction = LANGID(WINAPI*)();
GetUserDefaultUILanguageFunction GetUserDefaultUILanguage();

// The NT family's replacing rename. Windows 95, 98 and ME export it as a
// stub that fails, so that only the NT family gets it.
using MoveFileExAFunction = BOOL(WINAPI*)(LPCSTR existingName, LPCSTR newName, DWORD flags);
MoveFileExAFunction MoveFileExA();

// The Unicode window functions, through which a window holds Cyrillic text
// whatever the system's code page. Windows 95, 98 and ME export them only as
// stubs that fail, or not at all, so that only the NT family gets them.
struct WideWindowCalls {
    ATOM(WINAPI* RegisterClassW)(const WNDCLASSW* windowClass);
    BOOL(WINAPI* GetClassInfoW)(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW windowClass);
    HWND(WINAPI* CreateWindowExW)
    (DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int left, int top, int width, int height,
     HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter);
    LRESULT(WINAPI* DefWindowProcW)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL(WINAPI* GetMessageW)(LPMSG message, HWND window, UINT first, UINT last);
    BOOL(WINAPI* IsDialogMessageW)(HWND dialog, LPMSG message);
    LRESULT(WINAPI* DispatchMessageW)(const MSG* message);
    BOOL(WINAPI* SetWindowTextW)(HWND window, LPCWSTR text);
    int(WINAPI* MessageBoxW)(HWND owner, LPCWSTR text, LPCWSTR title, UINT style);
};
// All of them on the NT family; nullptr on 95, 98 and ME, or when one is missing.
const WideWindowCalls* WideWindows();

// Windows Sockets 1.1 in WSOCK32.DLL, which Windows 95 has only where its
// setup installed networking (Dial-Up Networking, TCP/IP or IPX): loaded
// at run time, so that the program starts without it.
struct SocketsCalls {
    HMODULE library;
    int(WINAPI* WSAStartup)(WORD version, LPWSADATA data);
    int(WINAPI* WSACleanup)();
    int(WINAPI* gethostname)(char* name, int length);
    hostent*(WINAPI* gethostbyname)(const char* name);
};
// Loads the library with all four functions into calls; false, with
// nothing left loaded, where the library or one of them is missing.
bool LoadSocketsCalls(SocketsCalls& calls);
// Frees the library that LoadSocketsCalls loaded.
void FreeSocketsCalls(SocketsCalls& calls);

}  // namespace platform::win32::dynamic_calls
