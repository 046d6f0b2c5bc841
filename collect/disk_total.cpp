#include "collect/disk_total.h"

#include "collect/format3.h"
#include "texts/literals.h"

namespace collect {

namespace {

constexpr std::uint8_t kLastDriveNumber = 26;  // Z:

// Past Z there is no drive letter, whatever the system would answer for it.
std::int64_t CapacityOf(platform::Drives& drives, std::uint8_t driveNumber) {
    return driveNumber > kLastDriveNumber ? -1 : drives.Capacity(driveNumber);
}

}  // namespace

std::int64_t DiskTotalBytes(platform::Drives& drives) {
    std::uint8_t driveNumber = 3;  // C:
    std::int64_t total = 0;
    std::int64_t size = 0;
    do {
        size = CapacityOf(drives, driveNumber);
        ++driveNumber;
        if (size != -1) total += size;
    } while (size >= 0);
    return total;
}

void ProbeDisks(platform::Drives& drives, char decimalSeparator, Summary& summary) {
    const std::int64_t total = DiskTotalBytes(drives);
    // Decimal units, as drive makers count.
    if (total > 1000000000) {
        summary.diskTotal.SetText(Format3(static_cast<double>(total) / 1e9, decimalSeparator));
        summary.diskUnit.SetText(texts::kGigabytes, TextOrigin::Program);
    } else if (total > 1000000) {
        summary.diskTotal.SetText(Format3(static_cast<double>(total) / 1e6, decimalSeparator));
        summary.diskUnit.SetText(texts::kMegabytes, TextOrigin::Program);
    }
}

}  // namespace collect
