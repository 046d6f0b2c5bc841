#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/common/no_error_boxes.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

constexpr std::int64_t kNotQueried = -1;

}  // namespace

std::int64_t Win32Drives::Capacity(std::uint8_t driveNumber) {
    const char rootPath[] = {static_cast<char>(64 + driveNumber), ':', '\\', '\0'};
    const NoCriticalErrorBoxes noBoxes;
    if (const auto getDiskFreeSpaceExA = dynamic_calls::GetDiskFreeSpaceExA()) {
        ULARGE_INTEGER available, total, free;
        if (!getDiskFreeSpaceExA(rootPath, &available, &total, &free)) return kNotQueried;
        return static_cast<std::int64_t>(total.QuadPart);
    }
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceA(rootPath, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters)) {
        return kNotQueried;
    }
    return static_cast<std::int64_t>(sectorsPerCluster) * bytesPerSector * totalClusters;
}

}  // namespace platform::win32
