#include "platform/win32/common/dynamic_calls.h"

#include <optional>

#include "platform/win32/common/no_error_boxes.h"

namespace platform::win32::dynamic_calls {

namespace {

template <typename Function>
Function LibraryFunction(HMODULE library, const char* name) {
    const FARPROC found = GetProcAddress(library, name);
    // Through a plain function pointer type, which any function pointer converts to.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

template <typename Function>
Function ModuleFunction(const char* module, const char* name) {
    const HMODULE loaded = GetModuleHandleA(module);
    if (!loaded) return nullptr;
    return LibraryFunction<Function>(loaded, name);
}

template <typename Function>
Function Kernel32Function(const char* name) {
    return ModuleFunction<Function>("kernel32.dll", name);
}

template <typename Function>
void User32Function(Function& function, const char* name, bool& allFound) {
    function = ModuleFunction<Function>("user32.dll", name);
    if (!function) allFound = false;
}

bool IsNtFamily() { return (GetVersion() & 0x80000000) == 0; }

std::optional<WideWindowCalls> LookUpWideWindowCalls() {
    if (!IsNtFamily()) return std::nullopt;
    WideWindowCalls calls{};
    bool allFound = true;
    User32Function(calls.RegisterClassW, "RegisterClassW", allFound);
    User32Function(calls.GetClassInfoW, "GetClassInfoW", allFound);
    User32Function(calls.CreateWindowExW, "CreateWindowExW", allFound);
    User32Function(calls.DefWindowProcW, "DefWindowProcW", allFound);
    User32Function(calls.GetMessageW, "GetMessageW", allFound);
    User32Function(calls.IsDialogMessageW, "IsDialogMessageW", allFound);
    User32Function(calls.DispatchMessageW, "DispatchMessageW", allFound);
    User32Function(calls.SetWindowTextW, "SetWindowTextW", allFound);
    User32Function(calls.MessageBoxW, "MessageBoxW", allFound);
    if (!allFound) return std::nullopt;
    return calls;
}

}  // namespace

GetDiskFreeSpaceExAFunction GetDiskFreeSpaceExA() {
    return Kernel32Function<GetDiskFreeSpaceExAFunction>("GetDiskFreeSpaceExA");
}

GlobalMemoryStatusExFunction GlobalMemoryStatusEx() {
    return Kernel32Function<GlobalMemoryStatusExFunction>("GlobalMemoryStatusEx");
}

GetUserDefaultUILanguageFunction GetUserDefaultUILanguage() {
    return Kernel32Function<GetUserDefaultUILanguageFunction>("GetUserDefaultUILanguage");
}

MoveFileExAFunction MoveFileExA() {
    return IsNtFamily() ? Kernel32Function<MoveFileExAFunction>("MoveFileExA") : nullptr;
}

// The kernel32 ones are looked up on every call: the callers ask a few dozen
// times a run. The window functions serve every message, so they are looked
// up once, on the first call, which the program's only thread makes.
const WideWindowCalls* WideWindows() {
    static const std::optional<WideWindowCalls> wideWindowCalls = LookUpWideWindowCalls();
    return wideWindowCalls ? &*wideWindowCalls : nullptr;
}

bool LoadSocketsCalls(SocketsCalls& calls) {
    calls = SocketsCalls{};
    {
        // A sockets library that its setup left half installed fails quietly.
        const NoCriticalErrorBoxes noBoxes;
        calls.library = LoadLibraryA("wsock32.dll");
    }
    if (!calls.library) return false;
    calls.WSAStartup = LibraryFunction<decltype(calls.WSAStartup)>(calls.library, "WSAStartup");
    calls.WSACleanup = LibraryFunction<decltype(calls.WSACleanup)>(calls.library, "WSACleanup");
    calls.gethostname = LibraryFunction<decltype(calls.gethostname)>(calls.library, "gethostname");
    calls.gethostbyname = LibraryFunction<decltype(calls.gethostbyname)>(calls.library, "gethostbyname");
    if (calls.WSAStartup && calls.WSACleanup && calls.gethostname && calls.gethostbyname) return true;
    FreeSocketsCalls(calls);
    return false;
}

void FreeSocketsCalls(SocketsCalls& calls) {
    FreeLibrary(calls.library);
    calls = SocketsCalls{};
}

}  // namespace platform::win32::dynamic_calls
