#pragma once
// The table as one self-contained page: sortable columns, filters, charts and
// totals, with no request to the network.
#include <ostream>
#include <vector>

#include "inventory/page_model.h"
#include "inventory/table_row.h"

namespace inventory {

// Every value HTML-escaped or JSON-escaped, control characters shown
// visibly; the rows go out one at a time.
void WriteHtmlPage(std::ostream& out, const PageModel& model);
// Rows in the order given; a row's stale flag marks it.
void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows);

}  // namespace inventory
