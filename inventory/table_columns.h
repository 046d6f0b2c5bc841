#pragma once
// The columns of the table, in order, shared by the CSV file and the page.
#include <array>
#include <string>

#include "inventory/report_record.h"

namespace inventory {

enum class ColumnKind { Text, Number };

struct Column {
    const char* id;      // stable name for the page's script
    const char* header;  // shown to the user
    ColumnKind kind;
    // The cell, UTF-8; numbers with the given decimal separator, empty where
    // the report gives no figure.
    std::string (*cell)(const ReportRecord& record, char decimalSeparator);
};

extern const std::array<Column, 10> kColumns;

}  // namespace inventory
