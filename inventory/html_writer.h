#pragma once
// The table as one self-contained page: sortable columns, a filter box and
// totals, with no request to the network.
#include <string>
#include <vector>

#include "inventory/report_record.h"

namespace inventory {

std::string WriteHtml(const std::vector<ReportRecord>& records);

}  // namespace inventory
