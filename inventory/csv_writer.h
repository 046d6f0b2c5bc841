#pragma once
// The table as a CSV file (RFC 4180), one row per computer after a header.
#include <string>
#include <vector>

#include "inventory/report_record.h"

namespace inventory {

enum class CsvFlavour {
    Utf8,         // UTF-8 with a byte-order mark, "," between cells, "." in numbers
    Windows1251,  // for older Russian spreadsheets: ";" between cells, "," in numbers
};

std::string WriteCsv(const std::vector<ReportRecord>& records, CsvFlavour flavour);

}  // namespace inventory
