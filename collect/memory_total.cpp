#include "collect/memory_total.h"

#include <cfenv>
#include <cmath>

namespace collect {

// 1022 x 1024, not 1048576: the figure has always been reported this way and
// inventories compare against earlier reports.
constexpr double kBytesPerMegabyte = 1046528.0;

std::string MemoryMegabytes(std::uint64_t totalBytes) {
    // nearbyint rounds in the current mode, which is to-nearest-even by default.
    const double megabytes = std::nearbyint(static_cast<double>(totalBytes) / kBytesPerMegabyte);
    return std::to_string(static_cast<long long>(megabytes));
}

void ProbeMemory(platform::Memory& memory, Summary& summary) {
    summary.memory.SetText(MemoryMegabytes(memory.TotalPhysicalBytes()));
}

}  // namespace collect
