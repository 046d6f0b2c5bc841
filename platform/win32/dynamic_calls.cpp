#include "platform/win32/dynamic_calls.h"

namespace platform::win32::dynamic_calls {

namespace {

// Looked up on every call: the callers ask a few dozen times a run, and
// nothing is kept that would need guarding.
template <typename Function>
Function Kernel32Function(const char* name) {
    const HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    if (!kernel32) return nullptr;
    const FARPROC found = GetProcAddress(kernel32, name);
    // Through a plain function pointer type, which any function pointer converts to.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

GetDiskFreeSpaceExAFunction GetDiskFreeSpaceExA() {
    return Kernel32Function<GetDiskFreeSpaceExAFunction>("GetDiskFreeSpaceExA");
}

GlobalMemoryStatusExFunction GlobalMemoryStatusEx() {
    return Kernel32Function<GlobalMemoryStatusExFunction>("GlobalMemoryStatusEx");
}

}  // namespace platform::win32::dynamic_calls
