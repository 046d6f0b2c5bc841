#include "inventory/totals.h"

#include <cmath>
#include <cstdio>

namespace inventory {

Totals TotalsOf(const std::vector<ReportRecord>& records) {
    Totals totals;
    totals.computers = records.size();
    for (const ReportRecord& record : records) {
        if (record.memoryMB) totals.memoryMB += *record.memoryMB;
        if (record.diskGB) totals.diskGB += record.diskGB->Value();
    }
    return totals;
}

std::string GigabytesText(double gigabytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::round(gigabytes * 1000) / 1000);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace inventory
