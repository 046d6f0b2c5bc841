#pragma once
// The figures at the top of the page: how many computers, and their memory
// and disks added up.
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/report_record.h"

namespace inventory {

struct Totals {
    std::size_t computers = 0;
    std::uint64_t memoryMB = 0;
    double diskGB = 0;
};

Totals TotalsOf(const std::vector<ReportRecord>& records);

// To the megabyte, "." as separator, no trailing zeros: "120.5", "0.54", "3".
// The page's script writes its own totals the same way.
std::string GigabytesText(double gigabytes);

}  // namespace inventory
