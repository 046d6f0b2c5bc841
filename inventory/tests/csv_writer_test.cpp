#include <gtest/gtest.h>

#include "inventory/csv_writer.h"
#include "support/cp1251.h"

namespace {

using inventory::CsvFlavour;
using inventory::DecimalNumber;
using inventory::ReportRecord;
using inventory::WriteCsv;

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr char kHeader[] =
    "Computer,Report date,OS,IP address,Processor,Clock MHz,Clock is rating,Memory MB,Disk GB,File\r\n";

ReportRecord Pc7() {
    ReportRecord record;
    record.computer = "PC7";
    record.dateTime = "31.12.2026 9:05:07";
    record.system = "Microsoft Windows XP версия 5.1";
    record.ipAddress = "192.168.0.7";
    record.processor = "Intel Pentium 4";
    record.clockMHz = 2400;
    record.memoryMB = 512;
    record.diskGB = DecimalNumber{215, -2};
    record.fileName = "PC7_inv.txt";
    return record;
}

// The row of a record whose computer cell is the given text, all else empty.
std::string RowWithComputer(const std::string& computer, CsvFlavour flavour = CsvFlavour::Utf8) {
    ReportRecord record;
    record.computer = computer;
    const std::string csv = WriteCsv({record}, flavour);
    const std::size_t headerEnd = csv.find("\r\n") + 2;
    return csv.substr(headerEnd);
}

TEST(InventoryCsv, WritesAHeaderAndOneRowPerComputer) {
    ReportRecord rated;
    rated.computer = "OLDPC";
    rated.clockMHz = 98;
    rated.clockIsRating = true;
    ReportRecord blank;
    EXPECT_EQ(WriteCsv({Pc7(), rated, blank}, CsvFlavour::Utf8),
              std::string(kBom) + kHeader +
                  "PC7,31.12.2026 9:05:07,Microsoft Windows XP версия 5.1,192.168.0.7,Intel Pentium 4,"
                  "2400,no,512,2.15,PC7_inv.txt\r\n"
                  "OLDPC,,,,,98,yes,,,\r\n"
                  ",,,,,,,,,\r\n");
}

TEST(InventoryCsv, QuotesCellsThatHoldTheSeparatorAQuoteOrALineEnd) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"Intel, Inc.", "\"Intel, Inc.\""},
        {"the \"fast\" one", "\"the \"\"fast\"\" one\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"semi;colon", "semi;colon"},
        {" padded ", " padded "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowWithComputer(c.cell), std::string(c.written) + ",,,,,,,,,\r\n") << c.cell;
    }
}

TEST(InventoryCsv, KeepsASpreadsheetFromTakingATextForAFormula) {
    for (const char* cell : {"=cmd|' /C calc'!A0", "+7", "-PC", "@SUM(A1)", "\tPC"}) {
        EXPECT_EQ(RowWithComputer(cell).substr(0, 2), std::string("'") + cell[0]) << cell;
    }
    EXPECT_EQ(RowWithComputer("=1,2"), "\"'=1,2\",,,,,,,,,\r\n");
    EXPECT_EQ(RowWithComputer("PC=1"), "PC=1,,,,,,,,,\r\n");

    ReportRecord allBitsSet;
    allBitsSet.clockMHz = -1;
    EXPECT_NE(WriteCsv({allBitsSet}, CsvFlavour::Utf8).find(",,,,,-1,no,"), std::string::npos);
}

TEST(InventoryCsv, Windows1251FlavourSuitsOlderRussianSpreadsheets) {
    const std::string csv = WriteCsv({Pc7()}, CsvFlavour::Windows1251);
    EXPECT_EQ(csv, "Computer;Report date;OS;IP address;Processor;Clock MHz;Clock is rating;Memory MB;Disk GB;File\r\n" +
                       testing_support::Cp1251("PC7;31.12.2026 9:05:07;Microsoft Windows XP версия 5.1;192.168.0.7;"
                                               "Intel Pentium 4;2400;no;512;2,15;PC7_inv.txt\r\n"));
    EXPECT_EQ(RowWithComputer("a;b", CsvFlavour::Windows1251), "\"a;b\";;;;;;;;;\r\n");
    EXPECT_EQ(RowWithComputer("a,b", CsvFlavour::Windows1251), "a,b;;;;;;;;;\r\n");
}

}  // namespace
