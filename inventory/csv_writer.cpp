#include "inventory/csv_writer.h"

#include "inventory/cp1251.h"
#include "inventory/table_columns.h"

namespace inventory {
namespace {

constexpr char kTextSpecials[] = ",;\"\r\n";

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// A spreadsheet takes a piece of a cell that starts with one of these for a
// formula; an apostrophe before it makes it show the text instead.
std::string Guarded(const std::string& cell) {
    std::string out;
    out.reserve(cell.size() + 1);
    if (!cell.empty() && (cell[0] == '\t' || cell[0] == '\r')) out += '\'';
    bool pieceStart = true;
    for (char c : cell) {
        if (pieceStart && IsFormulaStart(c)) out += '\'';
        out += c;
        if (c == ',' || c == ';' || c == '\t' || c == '\r' || c == '\n') {
            pieceStart = true;
        } else if (c != ' ' && c != '"') {  // a quote may open a field to a spreadsheet
            pieceStart = false;
        }
    }
    return out;
}

// Texts are quoted for either separator; the tool's own numbers hold no
// separator of their file, so "2,15" stays a number in the ";" file.
void AppendCell(const std::string& cell, const char* quoteFor, std::string& out) {
    if (cell.find_first_of(quoteFor) == std::string::npos) {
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

void WriteCsv(std::ostream& out, const std::vector<TableRow>& rows, CsvFlavour flavour) {
    const bool utf8 = flavour == CsvFlavour::Utf8;
    const char separator = utf8 ? ',' : ';';
    const char decimalSeparator = utf8 ? '.' : ',';
    const char* numberSpecials = utf8 ? ",\"\r\n" : ";\"\r\n";
    std::string line = utf8 ? "\xEF\xBB\xBF" : "";
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) line += separator;
        AppendCell(utf8 ? column.header : Utf8ToCp1251(column.header), kTextSpecials, line);
    }
    line += "\r\n";
    out << line;
    for (const TableRow& row : rows) {
        line.clear();
        for (const Column& column : kColumns) {
            if (&column != &kColumns.front()) line += separator;
            std::string cell = column.cell(row, decimalSeparator);
            // Numbers are the tool's own; only texts can carry a formula.
            const bool text = column.kind == ColumnKind::Text;
            if (text) cell = Guarded(cell);
            AppendCell(utf8 ? cell : Utf8ToCp1251(cell), text ? kTextSpecials : numberSpecials, line);
        }
        line += "\r\n";
        out << line;
    }
}

}  // namespace inventory
