#pragma once
// The table as a CSV file (RFC 4180), one row per computer after a header.
#include <ostream>
#include <vector>

#include "inventory/table_row.h"

namespace inventory {

enum class CsvFlavour {
    Utf8,         // UTF-8 with a byte-order mark, "," between cells, "." in numbers
    Windows1251,  // for older Russian spreadsheets: ";" between cells, "," in numbers
};

// A spreadsheet of either kind may split on either separator, so a text
// cell is guarded against both: it is quoted when it holds ",", ";", a quote
// or a line end, and a formula character (= + - @) at its start or after a
// ",", ";" or tab inside it (blanks between allowed) gets an apostrophe.
// Rows are made on up to threads threads, and written in order.
void WriteCsv(std::ostream& out, const std::vector<TableRow>& rows, CsvFlavour flavour, unsigned threads = 1);

}  // namespace inventory
