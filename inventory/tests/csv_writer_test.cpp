/*
 * Builds inventory records by hand, turns them into table rows and compares the CSV text written
 * from them. Most expected values are spelt out to the byte, so the order of columns, the quotes
 * and the line ends are all part of the check. Tests of a single cell put it in the first column
 * and look at what follows the header. The test against formulas reads the output back with a
 * small splitter instead, since there the question is what a spreadsheet sees and not how it is
 * written.
 */
#include <gtest/gtest.h>

#include <optional>

#include "inventory/output/csv/csv_writer.h"
#include "support/cp1251.h"
#include "table_rows.h"

namespace {

using inventory::CsvFlavour;
using inventory::DecimalNumber;
using inventory::kCommaCsv;
using inventory::kCp1251Csv;
using inventory::kSemicolonCsv;
using inventory::ReportDate;
using inventory::ReportRecord;
using inventory::TableRow;
using inventory::testing::CsvOf;
using inventory::testing::RowsOf;

// The UTF-8 byte order mark. The comma and semicolon flavours begin with it, the Windows-1251 one
// doesn't.
constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr char kHeader[] =
    "Computer,Report date,OS,IP address,Processor,Clock MHz,Clock is an estimate,Memory MB,Disk GB,"
    "Reports,First seen,Changed,\"Age, days\",Stale,File\r\n";
constexpr char kEmptyCells[] = ",,,,,,,,,,,,,,";  // the 14 after the first

ReportRecord Pc7() {
    ReportRecord record;
    record.computer = "PC7";
    // The last member tells whether the time is known: with true the cell reads 2026-12-31
    // 09:05:07, with false, as in firstSeen below, the date alone.
    record.date = ReportDate{2026, 12, 31, 9, 5, 7, true};
    record.system = "Microsoft Windows XP версия 5.1";
    record.ipAddress = "192.168.0.7";
    record.processor = "Intel Pentium 4";
    record.clockMHz = 2400;
    record.memoryMB = 512;
    // A whole number and a power of ten: 215 and -2 make 2.15, or 2,15 where the flavour has a
    // decimal comma.
    record.diskGB = DecimalNumber{215, -2};
    record.fileName = "PC7_inv.txt";
    return record;
}

// The previous record differs in memory and disk alone, so the Changed cell has just these two
// parts: "memory 256 → 512; disk 0.8 → 2.15", with 0.8 coming from 8 and -1.
TableRow Pc7WithHistory() {
    TableRow row = RowsOf({Pc7()}).front();
    ReportRecord before = Pc7();
    before.memoryMB = 256;
    before.diskGB = DecimalNumber{8, -1};
    row.previous = std::make_shared<const ReportRecord>(before);
    row.reports = 2;
    row.firstSeen = ReportDate{2025, 3, 1, 0, 0, 0, false};
    row.ageDays = 3;
    row.stale = false;
    return row;
}

// The row of a record whose computer cell is the given text, all else empty.
std::string RowWithComputer(const std::string& computer, CsvFlavour flavour = kCommaCsv) {
    ReportRecord record;
    record.computer = computer;
    std::vector<TableRow> rows = RowsOf({record});
    // RowsOf counts one report for the record, which would show as 1 in the Reports cell. Zero is
    // written as an empty cell, so the rest of the row equals kEmptyCells.
    rows[0].reports = 0;
    const std::string csv = CsvOf(rows, flavour);
    // No column title holds a line end, so the first one closes the header. The row keeps its own
    // line end, which the callers expect.
    const std::size_t headerEnd = csv.find("\r\n") + 2;
    return csv.substr(headerEnd);
}

TEST(InventoryCsv, WritesAHeaderAndOneRowPerComputer) {
    ReportRecord rated;
    rated.computer = "OLDPC";
    rated.clockMHz = 98;
    rated.clockIsRating = true;
    std::vector<TableRow> rows = {Pc7WithHistory()};
    rows.push_back(RowsOf({rated}).front());
    // A row with nothing set still gets its 14 separators and its line end.
    rows.push_back(TableRow{});
    EXPECT_EQ(CsvOf(rows, kCommaCsv),
              std::string(kBom) + kHeader +
                  "PC7,2026-12-31 09:05:07,Microsoft Windows XP версия 5.1,192.168.0.7,Intel Pentium 4,"
                  "2400,no,512,2.15,2,2025-03-01,\"memory 256 → 512; disk 0.8 → 2.15\",3,no,PC7_inv.txt\r\n"
                  "OLDPC,,,,,98,yes,,,1,,,,,\r\n" +
                  kEmptyCells + "\r\n");
}

TEST(InventoryCsv, QuotesCellsThatHoldAnySeparatorAQuoteOrALineEnd) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"Intel, Inc.", "\"Intel, Inc.\""},   {"the \"fast\" one", "\"the \"\"fast\"\" one\""},
        {"two\r\nlines", "\"two\r\nlines\""}, {"semi;colon", "\"semi;colon\""},
        {"tab\there", "\"tab\there\""},       {" padded ", " padded "},
    };
    // The flavour here is the comma one, yet a semicolon or a tab brings quotes too, as the file
    // may be split on either. Blanks at the ends neither bring quotes nor get trimmed.
    for (const auto& c : cases) {
        EXPECT_EQ(RowWithComputer(c.cell), std::string(c.written) + kEmptyCells + "\r\n") << c.cell;
    }
}

// An apostrophe goes before =, +, - or @ where one begins the cell or a part of it after a
// separator, blanks skipped. In "Intel;  @A1" the part after the semicolon starts with two blanks,
// so the apostrophe lands before the @. "PC=1" and "x; y -z" stay as they are, because another
// character comes first in each part. Quotes go around the text after the apostrophe is in.
TEST(InventoryCsv, KeepsASpreadsheetFromTakingATextForAFormula) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+7", "'+7"},
        {"-PC", "'-PC"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tPC", "\"'\tPC\""},
        {"PC=1", "PC=1"},
        {"Intel;=1+1", "\"Intel;'=1+1\""},
        {"Intel,=1+1", "\"Intel,'=1+1\""},
        {"Intel;  @A1", "\"Intel;  '@A1\""},
        {"a\t-1", "\"a\t'-1\""},
        {"=1,2", "\"'=1,2\""},
        {"x; y -z", "\"x; y -z\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowWithComputer(c.cell), std::string(c.written) + kEmptyCells + "\r\n") << c.cell;
    }

    // The guard is for texts: a negative number is written with its bare minus, so that it stays a
    // number.
    ReportRecord allBitsSet;
    allBitsSet.clockMHz = -1;
    EXPECT_NE(CsvOf(RowsOf({allBitsSet}), kCommaCsv).find(",,,,,-1,no,"), std::string::npos);
}

// How a spreadsheet splits a line: a field that begins with a quote runs to
// the closing one; a quote anywhere else is just a character.
std::vector<std::string> SplitAsASpreadsheetDoes(const std::string& line, char separator) {
    // One field is there from the start, so an empty line gives one empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one. Without the extra step the second
            // would be taken for the closing quote: "the ""fast"" one" has to read as: the "fast"
            // one.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A minus counts at the very start only: -5 and 2,15 are numbers, 1-2 and -2+3 are not.
bool IsPlainNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789.,") == std::string::npos &&
           text.find('-', 1) == std::string::npos;
}

TEST(InventoryCsv, NoFieldStartsAFormulaWhicheverSeparatorASpreadsheetSplitsOn) {
    // "→" is "->" in Windows-1251: the guard must see the bytes written.
    const char* hostile[] = {"Intel;=1+1", "Intel,=1+1", "a;\"=1\"",  "x,  +A1", "\"q\";-2+3",
                             "a\t@x",      "b;;=c",      "→=1+1.txt", "a;→=1+1", "x, →+A1"};
    std::vector<ReportRecord> records;
    // The text goes into the first, a middle and the last column, so it is tried next to a line's
    // start, between separators and next to a line's end.
    for (const char* text : hostile) {
        ReportRecord record;
        record.computer = text;
        record.processor = text;
        record.fileName = text;
        // Puts a cell into each row that starts with a minus and is allowed to.
        record.clockMHz = -5;
        records.push_back(record);
    }
    const CsvFlavour tabbed{inventory::CsvEncoding::Utf8, '\t', '.'};
    // Each flavour is split on all three separators, also on those it wasn't written with: a comma
    // file split on semicolons must not show "=1+1" as a field of its own.
    for (CsvFlavour flavour : {kCommaCsv, kSemicolonCsv, kCp1251Csv, tabbed}) {
        const std::string csv = CsvOf(RowsOf(records), flavour);
        for (char separator : {',', ';', '\t'}) {
            std::size_t start = csv.find("\r\n") + 2;
            // None of the texts holds a line end, so each one found closes a row. The loop stops
            // after the last row, which has one too.
            for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
                for (const std::string& field : SplitAsASpreadsheetDoes(csv.substr(start, end - start), separator)) {
                    // Blanks before the sign don't disarm a formula, so the first other character
                    // is the one that counts.
                    const std::size_t first = field.find_first_not_of(' ');
                    if (first == std::string::npos || IsPlainNumber(field)) continue;
                    EXPECT_EQ(std::string("=+-@").find(field[first]), std::string::npos)
                        << "separator " << separator << ": " << field;
                }
            }
        }
    }
}

TEST(InventoryCsv, EachLanguageGetsWhatItsSpreadsheetsSplitOn) {
    using inventory::CsvEncoding;
    using inventory::Language;
    // With no separator chosen, UTF-8 follows the language, while Windows-1251 takes the semicolon
    // and the decimal comma for both. A chosen comma brings the decimal point and a chosen
    // semicolon the decimal comma, whatever the language. A tab clashes with neither mark, so
    // there the language decides.
    const struct {
        Language language;
        CsvEncoding encoding;
        std::optional<char> separator;
        CsvEncoding writtenIn;
        char separatorWritten, decimalMark;
    } cases[] = {
        {Language::English, CsvEncoding::Utf8, std::nullopt, CsvEncoding::Utf8, ',', '.'},
        {Language::Russian, CsvEncoding::Utf8, std::nullopt, CsvEncoding::Utf8, ';', ','},
        {Language::English, CsvEncoding::Windows1251, std::nullopt, CsvEncoding::Windows1251, ';', ','},
        {Language::Russian, CsvEncoding::Windows1251, std::nullopt, CsvEncoding::Windows1251, ';', ','},
        {Language::Russian, CsvEncoding::Utf8, ',', CsvEncoding::Utf8, ',', '.'},
        {Language::English, CsvEncoding::Utf8, ';', CsvEncoding::Utf8, ';', ','},
        {Language::Russian, CsvEncoding::Windows1251, ',', CsvEncoding::Windows1251, ',', '.'},
        {Language::English, CsvEncoding::Utf8, '\t', CsvEncoding::Utf8, '\t', '.'},
        {Language::Russian, CsvEncoding::Utf8, '\t', CsvEncoding::Utf8, '\t', ','},
    };
    for (const auto& c : cases) {
        const CsvFlavour flavour = inventory::CsvFlavourOf(c.language, c.encoding, c.separator);
        SCOPED_TRACE(std::string(1, c.separator.value_or('-')) + (c.language == Language::Russian ? " ru" : " en"));
        EXPECT_EQ(flavour.encoding, c.writtenIn);
        EXPECT_EQ(flavour.separator, c.separatorWritten);
        EXPECT_EQ(flavour.decimalMark, c.decimalMark);
    }
}

TEST(InventoryCsv, SemicolonFlavourKeepsUtf8AndItsMark) {
    const std::string csv = CsvOf({Pc7WithHistory()}, kSemicolonCsv);
    // The disk number 2,15 stands without quotes though it holds a comma, unlike a text such as
    // "a,b".
    EXPECT_EQ(csv, std::string(kBom) +
                       "Computer;Report date;OS;IP address;Processor;Clock MHz;Clock is an estimate;Memory MB;"
                       "Disk GB;Reports;First seen;Changed;\"Age, days\";Stale;File\r\n"
                       "PC7;2026-12-31 09:05:07;Microsoft Windows XP версия 5.1;192.168.0.7;Intel Pentium 4;2400;"
                       "no;512;2,15;2;2025-03-01;\"memory 256 → 512; disk 0,8 → 2,15\";3;no;PC7_inv.txt\r\n");
}

TEST(InventoryCsv, TabFlavourQuotesTheOtherSeparatorsStill) {
    const CsvFlavour tabbed{inventory::CsvEncoding::Utf8, '\t', '.'};
    EXPECT_EQ(RowWithComputer("a;b", tabbed), "\"a;b\"\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n");
    EXPECT_EQ(RowWithComputer("a,b", tabbed), "\"a,b\"\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n");
    // The semicolon between the two changes is what brings the quotes here.
    EXPECT_NE(CsvOf({Pc7WithHistory()}, tabbed).find("\t\"memory 256 → 512; disk 0.8 → 2.15\"\t"), std::string::npos);
}

TEST(InventoryCsv, Windows1251FlavourSuitsOlderRussianSpreadsheets) {
    const std::string csv = CsvOf({Pc7WithHistory()}, kCp1251Csv);
    // No byte order mark comes first, and the header is plain ASCII, the same in both encodings.
    // The code page has no arrow, so "→" is written as "->".
    EXPECT_EQ(csv,
              "Computer;Report date;OS;IP address;Processor;Clock MHz;Clock is an estimate;Memory MB;Disk GB;"
              "Reports;First seen;Changed;\"Age, days\";Stale;File\r\n" +
                  testing_support::Cp1251("PC7;2026-12-31 09:05:07;Microsoft Windows XP версия 5.1;192.168.0.7;"
                                          "Intel Pentium 4;2400;no;512;2,15;2;2025-03-01;"
                                          "\"memory 256 -> 512; disk 0,8 -> 2,15\";3;no;PC7_inv.txt\r\n"));
    EXPECT_EQ(RowWithComputer("a;b", kCp1251Csv), "\"a;b\";;;;;;;;;;;;;;\r\n");
    EXPECT_EQ(RowWithComputer("a,b", kCp1251Csv), "\"a,b\";;;;;;;;;;;;;;\r\n");
}

}  // namespace
