#pragma once
// The columns of the table, in order, shared by the CSV file and the page.
#include <array>
#include <string>

#include "inventory/table_row.h"

namespace inventory {

// Dates read YYYY-MM-DD[ HH:MM:SS], flags yes / no; both are the tool's own
// texts, like the figures.
enum class ColumnKind { Text, Number, Date, Flag };

struct Column {
    const char* id;      // stable name for the page's script
    const char* header;  // shown to the user
    ColumnKind kind;
    // The cell, UTF-8; numbers with the given decimal separator, empty where
    // the report gives no figure.
    std::string (*cell)(const TableRow& row, char decimalSeparator);
};

extern const std::array<Column, 15> kColumns;

// What differs between the previous distinct report and the newest, e.g.
// "memory 256 → 2052; disk 80 → 160"; empty when nothing does.
std::string ChangesText(const ReportRecord& before, const ReportRecord& after, char decimalSeparator);

}  // namespace inventory
