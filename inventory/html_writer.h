#pragma once
// The table as one self-contained page: sortable columns, a filter box and
// totals, with no request to the network.
#include <ostream>
#include <vector>

#include "inventory/table_row.h"

namespace inventory {

// Rows in the order given; a row's stale flag marks it.
void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows);

}  // namespace inventory
