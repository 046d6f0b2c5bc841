#pragma once
// What the page shows, independent of where the rows come from: the columns
// in order, each row's cells as the CSV writes them ("." for decimals, empty
// where there is no figure) and whether the computer is stale. Cells are
// made when asked, so that a page of a million computers never holds its
// table a second time as text.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "inventory/table_row.h"
#include "inventory/totals.h"

namespace inventory {

// How the page sorts and filters a column: text by collation, numbers by
// value, dates as their YYYY-MM-DD HH:MM:SS text, flags as yes / no.
enum class CellKind { Text, Number, Date, Flag };

struct PageColumn {
    std::string id;    // for the page's script and the charts: "os", "memory", ...
    std::string name;  // the header the user sees
    CellKind kind;
};

struct PageModel {
    std::vector<PageColumn> columns;
    std::size_t rowCount = 0;
    std::function<std::string(std::size_t row, std::size_t column)> cell;  // UTF-8
    std::function<bool(std::size_t row)> stale;                            // asked only where marksStale
    bool marksStale = false;  // a stale age was given: the fresh / stale chart is drawn
    Totals totals;            // of all rows, shown before the script recounts them
};

// The table's columns over rows, which must outlive the model. The page
// marks staleness where any row was judged fresh or stale.
PageModel PageModelOf(const std::vector<TableRow>& rows);

}  // namespace inventory
