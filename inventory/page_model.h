#pragma once
// What the page shows, independent of where the rows come from: the columns
// in order, each row's cells as the CSV writes them ("." for decimals, empty
// where there is no figure) and whether the computer is stale.
#include <string>
#include <vector>

#include "inventory/report_record.h"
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

struct PageRow {
    std::vector<std::string> cells;  // one per column, UTF-8
    bool stale = false;
};

struct PageModel {
    std::vector<PageColumn> columns;
    std::vector<PageRow> rows;
    bool marksStale = false;  // a stale age was given: the fresh / stale chart is drawn
    Totals totals;            // of all rows, shown before the script recounts them
};

// The table's columns and one row per record; a row is stale where the
// "stale" column says "yes", and the page marks staleness where that column
// has any cell filled.
PageModel PageModelOf(const std::vector<ReportRecord>& records);

}  // namespace inventory
