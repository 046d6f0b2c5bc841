#pragma once
// The columns of the table, in order, shared by the CSV file and the page:
// one for each field of the report, in the order of report_fields.h, then
// the row's own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "inventory/parse/report_fields.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"
#include "inventory/text/tool_texts.h"

namespace inventory {

// How the cells are written: the decimal separator of their file, and the
// language of their words.
struct CellStyle {
    char decimalSeparator;
    Language language;
};

// What stands for a cell's text without making it: a figure or a flag
// packed. Two cells of a column have one key exactly when they have one text.
struct CellKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const CellKey& other) const { return high == other.high && low == other.low; }
};

// Dates read YYYY-MM-DD[ HH:MM:SS], flags yes / no; both are the tool's own
// texts, like the figures.
struct Column {
    const char* id;  // stable name for the page's script
    TextId header;   // shown to the user
    ColumnKind kind;
    // The cell, UTF-8; empty where the report gives no figure.
    std::string (*cell)(const TableRow& row, const CellStyle& style);
    // The same cell put after out's text, where no text of its own is made.
    void (*put)(const TableRow& row, const CellStyle& style, std::string& out);
    // Where there is one, a way to the cell that costs less: its text as the
    // row holds it, or a key that stands for it.
    std::string_view (*heldText)(const TableRow& row);
    CellKey (*key)(const TableRow& row);
    // A column of dates: the row's date, which its cell writes.
    const std::optional<ReportDate>& (*date)(const TableRow& row);
    // A text for nearly each row (names, dates): the page makes such a
    // column in a pass of its own.
    bool mostlyDistinct;
    unsigned fields;  // what of the row the cell reads (RowFields)
};

// The reports, first seen, changed, age, stale and file columns.
inline constexpr std::size_t kRowColumnCount = 6;

extern const std::array<Column, kReportFieldCount + kRowColumnCount> kColumns;

inline const Column& ColumnOf(ReportField field) { return kColumns[IndexOf(field)]; }

// A field's value as the changes tell it: its cell, with the mark of a flag
// on it where that is set (the clock's " (rating)"); empty where the report
// has none. A figure is written into room, which the value then shows.
std::string_view FieldValue(const ReportRecord& record, ReportField field, const CellStyle& style, std::string& room);

// What differs between the previous distinct report and the newest, as the
// changes file tells it, e.g. "memory 256 → 2052; disk 80 → 160"; empty when
// nothing does.
std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style);

}  // namespace inventory
