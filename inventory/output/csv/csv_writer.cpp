#include "inventory/output/csv/csv_writer.h"

#include <algorithm>

#include "inventory/table/table_columns.h"
#include "inventory/text/cp1251.h"

namespace inventory {
namespace {

constexpr char kTextSpecials[] = ",;\t\"\r\n";

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// A spreadsheet takes a stretch of a cell that starts with one of these for a
// formula; an apostrophe before it makes it show the text instead.
std::string Guarded(const std::string& cell) {
    std::string out;
    out.reserve(cell.size() + 1);
    if (!cell.empty() && (cell[0] == '\t' || cell[0] == '\r')) out += '\'';
    bool stretchStart = true;
    for (char c : cell) {
        if (stretchStart && IsFormulaStart(c)) out += '\'';
        out += c;
        if (c == ',' || c == ';' || c == '\t' || c == '\r' || c == '\n') {
            stretchStart = true;
        } else if (c != ' ' && c != '"') {  // a quote may open a field to a spreadsheet
            stretchStart = false;
        }
    }
    return out;
}

// Texts are quoted for any separator; the tool's own numbers hold no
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

void AppendRow(const TableRow& row, CsvFlavour flavour, Language language, std::string& line) {
    const CellStyle style{flavour.decimalMark, language};
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) line += flavour.separator;
        // Numbers, dates and flags are the tool's own; only texts from the
        // reports can carry a formula.
        AppendCsvCell(column.cell(row, style), column.kind == ColumnKind::Text, flavour, line);
    }
    line += "\r\n";
}

// Rows a chunk: large enough to cost little to hand over, small enough that
// the chunks in flight take little memory.
constexpr std::size_t kRowsInChunk = 1024;

}  // namespace

CsvFlavour CsvFlavourOf(Language language, CsvEncoding encoding, std::optional<char> separator) {
    CsvFlavour flavour = encoding == CsvEncoding::Windows1251 ? kCp1251Csv
                         : language == Language::Russian      ? kSemicolonCsv
                                                              : kCommaCsv;
    if (!separator) return flavour;
    flavour.separator = *separator;
    if (*separator == ',') flavour.decimalMark = '.';
    if (*separator == ';') flavour.decimalMark = ',';
    if (*separator == '\t') flavour.decimalMark = language == Language::Russian ? ',' : '.';
    return flavour;
}

std::string CsvFileStart(CsvFlavour flavour) { return flavour.encoding == CsvEncoding::Utf8 ? "\xEF\xBB\xBF" : ""; }

void AppendCsvCell(std::string cell, bool fromReport, CsvFlavour flavour, std::string& line) {
    if (flavour.encoding == CsvEncoding::Windows1251) cell = Utf8ToCp1251(cell);
    // Guarded as written: the code page turns "→" into "->".
    if (fromReport) cell = Guarded(cell);
    const char ownSpecials[] = {flavour.separator, '"', '\r', '\n', '\0'};
    AppendCell(cell, fromReport ? kTextSpecials : ownSpecials, line);
}

CsvWriting::CsvWriting(const TableRows& rows, CsvFlavour flavour, Language language)
    : rows_(rows),
      flavour_(flavour),
      language_(language),
      output_((rows.size() + kRowsInChunk - 1) / kRowsInChunk,
              [this](std::size_t chunk, std::string& text) { Make(chunk, text); }) {}

void CsvWriting::Make(std::size_t chunk, std::string& text) const {
    TableRow row;
    const std::size_t end = std::min(rows_.size(), (chunk + 1) * kRowsInChunk);
    for (std::size_t i = chunk * kRowsInChunk; i < end; ++i) {
        rows_.Fill(i, row, kRowWhole);
        AppendRow(row, flavour_, language_, text);
    }
}

void CsvWriting::Write(std::ostream& out) {
    std::string header = CsvFileStart(flavour_);
    for (const Column& column : kColumns) {
        if (&column != &kColumns.front()) header += flavour_.separator;
        // Headings hold a "," in either language: quoted like any text.
        const std::string heading = TextOf(column.header, language_);
        AppendCell(flavour_.encoding == CsvEncoding::Utf8 ? heading : Utf8ToCp1251(heading), kTextSpecials, header);
    }
    out << header << "\r\n";
    output_.WriteInOrder([&out](const std::string& text) { out << text; });
}

void WriteCsv(std::ostream& out, const TableRows& rows, CsvFlavour flavour, Language language) {
    CsvWriting(rows, flavour, language).Write(out);
}

void WriteCsv(std::ostream& out, const std::vector<TableRow>& rows, CsvFlavour flavour, Language language) {
    WriteCsv(out, HeldRows(rows), flavour, language);
}

}  // namespace inventory
