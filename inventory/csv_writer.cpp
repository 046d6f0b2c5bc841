#include "inventory/csv_writer.h"

#include <algorithm>
#include <atomic>

#include "inventory/cp1251.h"
#include "inventory/table_columns.h"
#include "inventory/worker_threads.h"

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

void AppendRow(const TableRow& row, bool utf8, std::string& line) {
    const char separator = utf8 ? ',' : ';';
    const char decimalSeparator = utf8 ? '.' : ',';
    const char* numberSpecials = utf8 ? ",\"\r\n" : ";\"\r\n";
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) line += separator;
        std::string cell = column.cell(row, decimalSeparator);
        if (!utf8) cell = Utf8ToCp1251(cell);
        // Numbers, dates and flags are the tool's own; only texts from the
        // reports can carry a formula. Guarded as written: the code page
        // turns "→" into "->".
        const bool text = column.kind == ColumnKind::Text;
        if (text) cell = Guarded(cell);
        AppendCell(cell, text ? kTextSpecials : numberSpecials, line);
    }
    line += "\r\n";
}

}  // namespace

void WriteCsv(std::ostream& out, const std::vector<TableRow>& rows, CsvFlavour flavour, unsigned threads) {
    const bool utf8 = flavour == CsvFlavour::Utf8;
    std::string header = utf8 ? "\xEF\xBB\xBF" : "";
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) header += utf8 ? ',' : ';';
        AppendCell(utf8 ? column.header : Utf8ToCp1251(column.header), kTextSpecials, header);
    }
    out << header << "\r\n";
    // A few pieces per thread at a time, so that the text held stays small.
    const std::size_t pieceRows = 2048;
    const std::size_t piecesAtOnce = std::max(1u, threads) * 2;
    std::vector<std::string> pieces(piecesAtOnce);
    for (std::size_t first = 0; first < rows.size(); first += pieceRows * piecesAtOnce) {
        std::atomic<std::size_t> next{0};
        RunOnThreads(std::max(1u, threads), [&] {
            for (std::size_t piece = next++; piece < piecesAtOnce; piece = next++) {
                pieces[piece].clear();
                const std::size_t begin = first + piece * pieceRows;
                for (std::size_t i = begin; i < std::min(rows.size(), begin + pieceRows); ++i) {
                    AppendRow(rows[i], utf8, pieces[piece]);
                }
            }
        });
        for (const std::string& piece : pieces) out << piece;
    }
}

}  // namespace inventory
