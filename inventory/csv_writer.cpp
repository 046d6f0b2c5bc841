#include "inventory/csv_writer.h"

#include "inventory/cp1251.h"
#include "inventory/table_columns.h"

namespace inventory {
namespace {

// A spreadsheet takes a cell that starts with one of these for a formula;
// a leading apostrophe makes it show the text instead.
bool LooksLikeFormula(const std::string& cell) {
    if (cell.empty()) return false;
    switch (cell[0]) {
        case '=': case '+': case '-': case '@': case '\t': case '\r': return true;
        default: return false;
    }
}

void AppendCell(std::string cell, char separator, std::string& out) {
    if (cell.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string WriteCsv(const std::vector<ReportRecord>& records, CsvFlavour flavour) {
    const bool utf8 = flavour == CsvFlavour::Utf8;
    const char separator = utf8 ? ',' : ';';
    const char decimalSeparator = utf8 ? '.' : ',';
    std::string out = utf8 ? "\xEF\xBB\xBF" : "";
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) out += separator;
        AppendCell(column.header, separator, out);
    }
    out += "\r\n";
    for (const ReportRecord& record : records) {
        for (const Column& column : kColumns) {
            if (&column != &kColumns.front()) out += separator;
            std::string cell = column.cell(record, decimalSeparator);
            // Numbers are the tool's own; only the report's texts can carry a formula.
            if (column.kind == ColumnKind::Text && LooksLikeFormula(cell)) cell.insert(0, 1, '\'');
            AppendCell(utf8 ? cell : Utf8ToCp1251(cell), separator, out);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace inventory
