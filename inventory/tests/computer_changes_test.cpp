/*
 * Checks how two reports of one computer are compared field by field, and how the changes of a
 * whole fleet are written as CSV. Typical gives a full record, and each test alters copies of it,
 * so a difference comes just from what the test changed. ChangesBetween is tested directly on
 * pairs; for the CSV, RowOf packs a computer's reports into a table row with its history, which
 * WriteChangesCsv turns into lines. Reports must be handed to RowOf oldest first, since the last
 * one becomes the row's current record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/output/csv/changes_csv_writer.h"
#include "inventory/parse/decimal_number.h"
#include "inventory/table/computer_changes.h"

namespace {

using inventory::ReportRecord;

// The report the others are made from: 512 MB, 2400 MHz, and a disk of {8, 1}, that is 8 × 10 = 80
// GB. The clock is a frequency here, as clockIsRating is left at its default.
ReportRecord Typical() {
    ReportRecord r;
    r.computer = "PC7";
    r.date = inventory::ReportDate{2026, 3, 1, 9, 0, 0, true};
    r.system = "Microsoft Windows XP 5.1";
    r.ipAddress = "192.168.0.7";
    r.processor = "Intel Pentium 4";
    r.clockMHz = 2400;
    r.memoryMB = 512;
    r.diskGB = inventory::DecimalNumber{8, 1};
    r.fileName = "PC7_inv.txt";
    return r;
}

// The changes as "field" or "field (decrease)", in the order given.
std::vector<std::string> Listed(const std::vector<inventory::FieldChange>& changes) {
    std::vector<std::string> listed;
    for (const auto& change : changes) {
        listed.push_back(std::string(TextOf(inventory::FieldNameText(change.field), inventory::Language::English)) +
                         (change.decrease ? " (decrease)" : ""));
    }
    return listed;
}

// A decrease is told for memory, disk and clock when both reports have a comparable figure and the
// later one is lower. A figure that is gone is a change but no decrease. The last case also fixes
// the order of the fields, starting with memory and ending with the name.
TEST(InventoryChanges, TellsEachFieldThatDiffersAndWhetherItWentDown) {
    const struct {
        const char* name;
        void (*change)(ReportRecord&);
        std::vector<std::string> changes;
    } cases[] = {
        {"nothing but the date and file", [](ReportRecord& r) { r.date->month = 5, r.fileName = "b.txt"; }, {}},
        {"a module gone", [](ReportRecord& r) { r.memoryMB = 256; }, {"memory (decrease)"}},
        {"a module added", [](ReportRecord& r) { r.memoryMB = 1024; }, {"memory"}},
        {"memory no longer told", [](ReportRecord& r) { r.memoryMB.reset(); }, {"memory"}},
        {"a smaller disk",
         [](ReportRecord& r) {
             // 795 × 0.1 is 79.5 GB, just under the 80 of Typical.
             r.diskGB = inventory::DecimalNumber{795, -1};
         },
         {"disk (decrease)"}},
        {"the same disk in other digits",
         [](ReportRecord& r) {
             // {80, 0} and {8, 1} are both 80, so disks must be compared by value and not by their
             // stored digits.
             r.diskGB = inventory::DecimalNumber{80, 0};
         },
         {}},
        {"a bigger disk",
         [](ReportRecord& r) {
             r.diskGB = inventory::DecimalNumber{16, 1};
         },
         {"disk"}},
        {"a slower part", [](ReportRecord& r) { r.clockMHz = 1800; }, {"clock (decrease)"}},
        // The timed loop's rating (Windows 9x) is no frequency to compare with.
        {"a lower rating instead of the frequency",
         [](ReportRecord& r) { r.clockMHz = 98, r.clockIsRating = true; },
         {}},
        {"a faster part", [](ReportRecord& r) { r.clockMHz = 3000; }, {"clock"}},
        {"the same figure, now a rating", [](ReportRecord& r) { r.clockIsRating = true; }, {}},
        {"a rating and the processor both other",
         [](ReportRecord& r) { r.clockMHz = 98, r.clockIsRating = true, r.processor = "AMD K6"; },
         {"processor"}},
        {"another processor", [](ReportRecord& r) { r.processor = "AMD Athlon XP"; }, {"processor"}},
        {"another system", [](ReportRecord& r) { r.system = "Microsoft Windows 7 6.1"; }, {"os"}},
        {"another address", [](ReportRecord& r) { r.ipAddress = "10.0.0.7"; }, {"ip"}},
        {"the name in other letter case", [](ReportRecord& r) { r.computer = "pc7"; }, {"name"}},
        {"everything at once",
         [](ReportRecord& r) {
             r.computer = "pc7", r.system = "Windows 98", r.ipAddress = "", r.processor = "Cyrix";
             r.clockMHz = 100, r.memoryMB = 32, r.diskGB = inventory::DecimalNumber{2, 0};
         },
         {"memory (decrease)", "disk (decrease)", "clock (decrease)", "processor", "os", "ip", "name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRecord before = Typical();
        ReportRecord after = Typical();
        // Both records are built anew for each case, so one case's change can't leak into the
        // next.
        c.change(after);
        EXPECT_EQ(Listed(inventory::ChangesBetween(before, after)), c.changes);
    }
}

// A computer whose reports are given in date order.
inventory::TableRow RowOf(std::vector<ReportRecord> reports) {
    // Takes at least one report, since back() of an empty vector is undefined. The record and the
    // count are read before the vector is moved into the history, which leaves it unusable for
    // them.
    inventory::TableRow row;
    row.record = reports.back();
    row.reports = reports.size();
    row.history = std::make_shared<const std::vector<ReportRecord>>(std::move(reports));
    return row;
}

// Works on its own copy, so one base record can serve several calls. The record must have a date,
// as the month is set through it.
ReportRecord On(ReportRecord r, int month, std::uint64_t memoryMB) {
    r.date->month = static_cast<std::int8_t>(month);
    r.memoryMB = memoryMB;
    return r;
}

// Two threads are enough to have the writer share out its work, while the expected text stays the
// same.
std::string ChangesCsv(const std::vector<inventory::TableRow>& rows, inventory::CsvFlavour flavour,
                       inventory::Language language) {
    std::ostringstream out;
    inventory::WorkerPool pool(2);
    WriteChangesCsv(out, inventory::HeldRows(rows), pool, flavour, language);
    return out.str();
}

TEST(InventoryChanges, ListsEveryChangeOfTheFleetNewestFirst) {
    ReportRecord pc1 = Typical();
    pc1.computer = "PC1";
    ReportRecord undated = Typical();
    undated.computer = "PC3";
    // A report without a date stands first in the history. Its disk of 80 GB still counts as the
    // old value for the change that February's report shows.
    undated.date.reset();
    ReportRecord pc3 = Typical();
    pc3.computer = "PC3";
    pc3.date->month = 2;
    pc3.diskGB = inventory::DecimalNumber{215, -2};
    ReportRecord pc3later = pc3;
    pc3later.date->month = 7;
    pc3later.diskGB = inventory::DecimalNumber{2, 0};
    // PC1 lost a module in March and had it back in May; PC7 was seen once.
    const std::vector<inventory::TableRow> rows = {
        RowOf({On(pc1, 1, 512), On(pc1, 3, 256), On(pc1, 5, 512)}),
        RowOf({undated, pc3, pc3later}),
        RowOf({Typical()}),
    };
    // A change carries the date of the later report of its pair, and the lines run from July back
    // to February across computers. A computer's first report gives no line, so PC7, seen once,
    // doesn't appear. PC3's disk goes from 80 to 2.15 and then to 2 GB, a decrease each time.
    EXPECT_EQ(ChangesCsv(rows, inventory::kCommaCsv, inventory::Language::English),
              "\xEF\xBB\xBF"
              "Computer,Date,Field,Old,New,Decrease\r\n"
              "PC3,2026-07-01 09:00:00,disk,2.15,2,yes\r\n"
              "PC1,2026-05-01 09:00:00,memory,256,512,no\r\n"
              "PC1,2026-03-01 09:00:00,memory,512,256,yes\r\n"
              "PC3,2026-02-01 09:00:00,disk,80,2.15,yes\r\n");
    // The Russian file for older spreadsheets: its words in Windows-1251,
    // decimal commas that stay numbers.
    EXPECT_EQ(
        ChangesCsv(rows, inventory::kCp1251Csv, inventory::Language::Russian),
        "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0;\xC4\xE0\xF2\xE0;\xCF\xEE\xEB\xE5;\xC1\xFB\xEB\xEE;"
        "\xD1\xF2\xE0\xEB\xEE;\xD3\xEC\xE5\xED\xFC\xF8\xE5\xED\xE8\xE5\r\n"  // Компьютер;Дата;Поле;Было;Стало;Уменьшение
        "PC3;2026-07-01 09:00:00;\xE4\xE8\xF1\xEA\xE8;2,15;2;\xE4\xE0\r\n"           // диски ... да
        "PC1;2026-05-01 09:00:00;\xEF\xE0\xEC\xFF\xF2\xFC;256;512;\xED\xE5\xF2\r\n"  // память ... нет
        "PC1;2026-03-01 09:00:00;\xEF\xE0\xEC\xFF\xF2\xFC;512;256;\xE4\xE0\r\n"
        "PC3;2026-02-01 09:00:00;\xE4\xE8\xF1\xEA\xE8;80;2,15;\xE4\xE0\r\n");
}

// Computers past many batches of the gathering and many chunks of the
// writing, each seen on the first of January and again on one of three later
// months with more memory.
TEST(InventoryChanges, TheChangesOfManyComputersComeNewestFirstInTheOrderOfTheRows) {
    std::vector<inventory::TableRow> rows;
    for (int r = 0; r < 10000; ++r) {
        ReportRecord was = Typical();
        was.computer = "PC" + std::to_string(r);
        was.date->month = 1;
        ReportRecord now = was;
        now.date->month = static_cast<std::int8_t>(2 + r % 3);
        // Typical has 512 MB, so each computer gives exactly one line, an increase to 1024.
        now.memoryMB = 1024;
        rows.push_back(RowOf({was, now}));
    }
    std::string expected =
        "\xEF\xBB\xBF"
        "Computer,Date,Field,Old,New,Decrease\r\n";
    // Builds the expected file month by month, April first, and by row number within a month.
    // Computers whose changes share a date must thus keep the order of the rows: PC2, PC5, PC8 and
    // so on for April.
    for (int month = 4; month >= 2; --month) {
        for (int r = 0; r < 10000; ++r) {
            if (2 + r % 3 != month) continue;
            expected +=
                "PC" + std::to_string(r) + ",2026-0" + std::to_string(month) + "-01 09:00:00,memory,512,1024,no\r\n";
        }
    }
    const std::string csv = ChangesCsv(rows, inventory::kCommaCsv, inventory::Language::English);
    // Finds the first differing byte so that a failure prints 80 characters instead of the whole
    // file. If the texts are equal, both cuts start at the end and are empty. If one is merely
    // shorter, its cut is empty and the other's isn't, so the check still fails.
    const std::size_t differs =
        std::mismatch(csv.begin(), csv.end(), expected.begin(), expected.end()).first - csv.begin();
    EXPECT_EQ(csv.substr(differs, 80), expected.substr(differs, 80)) << "from byte " << differs;
}

// A value that starts with "=" gets an apostrophe in front, so that a spreadsheet doesn't run it
// as a formula. Its quotes are doubled, and the cell is put in quotes. The name "pc7," needs
// quotes for its comma.
TEST(InventoryChanges, AValueFromAReportIsGuardedLikeAnyCell) {
    ReportRecord before = Typical();
    ReportRecord after = Typical();
    after.date->month = 4;
    after.processor = "=HYPERLINK(\"x\")";
    after.computer = "pc7,";
    const std::string csv = ChangesCsv({RowOf({before, after})}, inventory::kCommaCsv, inventory::Language::English);
    EXPECT_NE(csv.find("\"pc7,\",2026-04-01 09:00:00,processor,Intel Pentium 4,\"'=HYPERLINK(\"\"x\"\")\",no\r\n"),
              std::string::npos)
        << csv;
    // The first column holds the name from the later report, while the old and new columns hold
    // both spellings.
    EXPECT_NE(csv.find("\"pc7,\",2026-04-01 09:00:00,name,PC7,\"pc7,\",no\r\n"), std::string::npos) << csv;
}

}  // namespace
