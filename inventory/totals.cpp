/*
 * Adds up the memory and disks of table rows, passing over figures a row lacks, and writes sums as
 * decimal text.
 */
#include "inventory/totals.h"

#include <cmath>
#include <cstdio>

namespace inventory {

void WideSum::Add(std::uint64_t figure) {
    high_ += figure / kLimb;
    low_ += figure % kLimb;
    // Both parts were below kLimb, so one carry is enough.
    if (low_ >= kLimb) {
        low_ -= kLimb;
        ++high_;
    }
}

std::string WideSum::Text() const {
    if (high_ == 0) return std::to_string(low_);
    const std::string low = std::to_string(low_);
    // The padding keeps low_'s place value: high_ 2 and low_ 5 give 2, seventeen zeros and 5.
    return std::to_string(high_) + std::string(18 - low.size(), '0') + low;
}

Totals TotalsOf(const std::vector<TableRow>& rows) {
    Totals totals;
    totals.computers = rows.size();
    for (const TableRow& row : rows) {
        if (row.record.memoryMB) totals.memoryMB.Add(*row.record.memoryMB);
        if (row.record.diskGB) totals.diskGB += row.record.diskGB->Value();
    }
    return totals;
}

std::string GigabytesText(double gigabytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::round(gigabytes * 1000) / 1000);
    std::string result = text;
    // The point stops the erasing: "100.000" becomes "100." and then "100", not "1".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace inventory
