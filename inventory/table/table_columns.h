#pragma once
// The columns of the table, in order, shared by the CSV file and the page.
#include <array>
#include <string>

#include "inventory/table/table_row.h"
#include "inventory/text/language.h"
#include "inventory/text/tool_texts.h"

namespace inventory {

// Dates read YYYY-MM-DD[ HH:MM:SS], flags yes / no; both are the tool's own
// texts, like the figures.
enum class ColumnKind { Text, Number, Date, Flag };

// How the cells are written: the decimal separator of their file, and the
// language of their words.
struct CellStyle {
    char decimalSeparator;
    Language language;
};

struct Column {
    const char* id;  // stable name for the page's script
    TextId header;   // shown to the user
    ColumnKind kind;
    // The cell, UTF-8; empty where the report gives no figure.
    std::string (*cell)(const TableRow& row, const CellStyle& style);
};

extern const std::array<Column, 15> kColumns;

// What differs between the previous distinct report and the newest, as the
// changes file tells it, e.g. "memory 256 → 2052; disk 80 → 160"; empty when
// nothing does.
std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style);

// The clock figure, with a mark when it is the timed loop's rating.
std::string ClockText(const ReportRecord& record, Language language);

}  // namespace inventory
