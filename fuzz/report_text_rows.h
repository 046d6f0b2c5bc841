#pragma once
// Rows whose every text from a report is the fuzzer's input, the first row's
// changes included.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "inventory/table/table_row.h"

inline std::vector<inventory::TableRow> RowsHoldingText(const std::string& text, std::size_t count) {
    std::vector<inventory::TableRow> rows(count);
    inventory::ReportRecord& record = rows[0].record;
    record.computer = record.ipAddress = record.fileName = text;
    record.system = record.processor = text;
    rows[0].previous = std::make_shared<const inventory::ReportRecord>();
    return rows;
}
