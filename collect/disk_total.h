#pragma once
#include <cstdint>

#include "collect/summary.h"
#include "platform/drives.h"

namespace collect {

// Adds the drives from C: in letter order up to the first one that can't be
// queried.
std::int64_t DiskTotalBytes(platform::Drives& drives);
// Sets the disk total and its unit; totals of 1,000,000 bytes or less leave
// both fields as they were.
void ProbeDisks(platform::Drives& drives, char decimalSeparator, Summary& summary);

}  // namespace collect
