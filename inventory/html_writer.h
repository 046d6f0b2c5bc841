#pragma once
// The table as one self-contained page: sortable columns, filters, charts and
// totals, with no request to the network.
#include <ostream>
#include <vector>

#include "inventory/language.h"
#include "inventory/table_row.h"

namespace inventory {

// Rows in the order given; a row's stale flag marks it. Every value is
// HTML-escaped or JSON-escaped, control characters shown visibly; the page
// goes out in pieces.
void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows, Language language = Language::English);

}  // namespace inventory
