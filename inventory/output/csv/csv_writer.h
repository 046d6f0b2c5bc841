#pragma once
// The table as a CSV file (RFC 4180), one row per computer after a header.
#include <ostream>
#include <string>
#include <vector>

#include "inventory/concurrency/ordered_output.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"

namespace inventory {

enum class CsvFlavour {
    Utf8,         // UTF-8 with a byte-order mark, "," between cells, "." in numbers
    Windows1251,  // for older Russian spreadsheets: ";" between cells, "," in numbers
};

// A spreadsheet of either kind may split on either separator, so a text
// cell is guarded against both: it is quoted when it holds ",", ";", a quote
// or a line end, and a formula character (= + - @) at its start or after a
// ",", ";" or tab inside it (blanks between allowed) gets an apostrophe.
//
// The rows are made in chunks on any number of threads (Format) while one
// thread writes the chunks out in order (Write); the writer makes chunks
// itself when no other thread does, so Write alone writes the whole file.
class CsvWriting {
public:
    CsvWriting(const TableRows& rows, CsvFlavour flavour, Language language = Language::English);
    // Makes chunks until none is left to make.
    void Format() { output_.MakeChunks(); }
    // The header and every chunk, in order; called once.
    void Write(std::ostream& out);
    // Lets the chunks that Write did not take go, when the file could not
    // be made; Format returns only once they are taken.
    void Cancel() { output_.Cancel(); }

private:
    void Make(std::size_t chunk, std::string& text) const;

    const TableRows& rows_;
    const CsvFlavour flavour_;
    const Language language_;
    OrderedOutput output_;
};

void WriteCsv(std::ostream& out, const TableRows& rows, CsvFlavour flavour, Language language = Language::English);
void WriteCsv(std::ostream& out, const std::vector<TableRow>& rows, CsvFlavour flavour,
              Language language = Language::English);

// What any CSV file the tool writes is made of: what the file begins with (the
// byte-order mark of UTF-8), the separator between cells, and one cell,
// encoded for the flavour; a cell from a report is guarded as above, the
// tool's own (numbers, dates, words) only quoted where it needs it.
std::string CsvFileStart(CsvFlavour flavour);
char CsvSeparator(CsvFlavour flavour);
void AppendCsvCell(std::string cell, bool fromReport, CsvFlavour flavour, std::string& line);

}  // namespace inventory
