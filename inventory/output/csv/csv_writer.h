#pragma once
// The table as a CSV file (RFC 4180), one row per computer after a header.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "inventory/concurrency/ordered_output.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"

namespace inventory {

enum class CsvEncoding {
    Utf8,         // with a byte-order mark, so that a spreadsheet knows it
    Windows1251,  // for spreadsheets that read no UTF-8
};

// How a CSV file is written: its encoding, the separator between cells and
// the decimal mark of its figures, which is never the separator.
struct CsvFlavour {
    CsvEncoding encoding = CsvEncoding::Utf8;
    char separator = ',';
    char decimalMark = '.';
};

// What an English-locale spreadsheet opens in a double-click, and a
// Russian-locale one, which splits on ";" and reads a decimal comma.
inline constexpr CsvFlavour kCommaCsv{CsvEncoding::Utf8, ',', '.'};
inline constexpr CsvFlavour kSemicolonCsv{CsvEncoding::Utf8, ';', ','};
inline constexpr CsvFlavour kCp1251Csv{CsvEncoding::Windows1251, ';', ','};

// The flavour of a run: the language's, in Windows-1251 when asked (";" then
// whatever the language), the separator as asked (',', ';' or '\t'); the
// decimal mark is "," beside ";", "." beside ",", and the language's beside
// a tab.
CsvFlavour CsvFlavourOf(Language language, CsvEncoding encoding, std::optional<char> separator);

// A spreadsheet may split on any separator whatever the file was written
// for, so a text cell is guarded against all: it is quoted when it holds
// ",", ";", a tab, a quote or a line end, and a formula character
// (= + - @) at its start or after a ",", ";" or tab inside it (blanks
// between allowed) gets an apostrophe.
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
// byte-order mark of UTF-8) and one cell, encoded for the flavour; a cell
// from a report is guarded as above, the tool's own (numbers, dates, words)
// only quoted where it needs it.
std::string CsvFileStart(CsvFlavour flavour);
void AppendCsvCell(std::string cell, bool fromReport, CsvFlavour flavour, std::string& line);

}  // namespace inventory
