#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

std::uint64_t Win32Memory::TotalPhysicalBytes() {
    // The old structure stops at 4 GB (and at 2 GB on some systems); the
    // extended one tells today's machines their real size.
    if (const auto globalMemoryStatusEx = dynamic_calls::GlobalMemoryStatusEx()) {
        MEMORYSTATUSEX status = {};
        status.dwLength = sizeof status;
        if (globalMemoryStatusEx(&status)) return status.ullTotalPhys;
    }
    MEMORYSTATUS status = {};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    return status.dwTotalPhys;
}

}  // namespace platform::win32
