#pragma once
// The table as one self-contained page: sortable columns, filters, charts and
// totals, with no request to the network.
#include <string>
#include <vector>

#include "inventory/page_model.h"
#include "inventory/report_record.h"

namespace inventory {

// Every value HTML-escaped or JSON-escaped, control characters shown visibly.
std::string WriteHtmlPage(const PageModel& model);
std::string WriteHtml(const std::vector<ReportRecord>& records);

}  // namespace inventory
