/*
 * Wraps records as table rows and runs the page and CSV writers into a string, so a test can check
 * the whole output without touching a file.
 */
#pragma once
// Rows of one report each and the outputs made from them, as strings.
#include <sstream>
#include <string>
#include <vector>

#include "inventory/output/csv/csv_writer.h"
#include "inventory/output/page/html_writer.h"
#include "inventory/table/table_row.h"

namespace inventory::testing {

// Records are taken by value and moved into their rows in the order given; two records of one
// computer stay two rows.
inline std::vector<TableRow> RowsOf(std::vector<ReportRecord> records) {
    std::vector<TableRow> rows(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        rows[i].record = std::move(records[i]);
        rows[i].reports = 1;
    }
    return rows;
}

inline std::string PageOf(const std::vector<TableRow>& rows) {
    std::ostringstream out;
    WriteHtml(out, rows);
    return out.str();
}

inline std::string CsvOf(const std::vector<TableRow>& rows, CsvFlavour flavour) {
    std::ostringstream out;
    WriteCsv(out, rows, flavour);
    return out.str();
}

}  // namespace inventory::testing
