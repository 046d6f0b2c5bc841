/*
 * Writes 3000 reports of 1500 computers into a fake file system, reads them with ReadInventory on
 * four threads and builds a FleetTable from what was read. The same loop that adds the files notes
 * what each computer should come to, and that list is then sorted by key. Row r of the table must
 * match entry r of the list, so the order of the rows is checked along with their contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/scan/inventory_reader.h"
#include "inventory/table/fleet_table.h"
#include "inventory/text/cp1251.h"
#include "report_lines.h"
#include "texts/literals.h"

namespace {

// A report of the computer (UTF-8) of the first of the month.
std::string Report(const std::string& computer, int month) {
    // Starts from the typical lines and changes the date line and the computer line. The month
    // must have one digit: 3 gives "01.03.2026", while 10 would give "01.010.2026".
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + ("01.0" + std::to_string(month) + ".2026");
    lines[2] = texts::kReportComputer + inventory::Utf8ToCp1251(computer);
    return inventory::testing::Joined(lines);
}

// Enough computers that every shard of the table holds many, each with one
// to three reports under names in either letter case; Cyrillic names keep
// their key beside them.
TEST(InventoryFleetTable, GivesEachComputerItsOwnReportsInKeyOrder) {
    constexpr int kComputers = 1500;
    inventory::testing::FakeFileSystem files;
    // What one row should show: key is the lower-case name the rows are ordered by, upper the
    // other spelling, and number the name used for the computer's files.
    struct Expected {
        std::string key;
        std::string upper;
        int number;
        int reports;
    };
    std::vector<Expected> expected;
    for (int i = 0; i < kComputers; ++i) {
        const bool cyrillic = i % 2 == 1;
        const std::string upper = (cyrillic ? "ПК" : "PC") + std::to_string(i);
        const std::string lower = (cyrillic ? "пк" : "pc") + std::to_string(i);
        const int reports = i % 3 + 1;
        // Computer 5, for example, is Cyrillic with 5 % 3 + 1 = 3 reports: ПК5 in inv/1/5.txt, пк5
        // in inv/2/5.txt and ПК5 in inv/3/5.txt. The table must join them into one row.
        for (int month = 1; month <= reports; ++month) {
            files.AddFile("inv/" + std::to_string(month) + "/" + std::to_string(i) + ".txt",
                          Report(month % 2 == 1 ? upper : lower, month));
        }
        expected.push_back({lower, upper, i, reports});
    }
    // Strings compare by bytes, so "pc10" comes before "pc2", and the Latin names come before the
    // Cyrillic ones, whose UTF-8 bytes are above ASCII.
    std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) { return a.key < b.key; });

    inventory::WorkerPool pool(4);
    inventory::ReadOptions options;
    options.recursive = true;
    inventory::Inventory read = ReadInventory(files, {"inv"}, options, pool, nullptr);
    const inventory::FleetTable table(read, inventory::RowDating{inventory::ReportDate{2027, 1, 1, 0, 0, 0, false}, {}},
                                      pool);
    ASSERT_EQ(table.size(), expected.size());
    // One row is filled again for every computer, so a history left over from the row before would
    // show up at the next computer with a single report.
    inventory::TableRow row;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const Expected& computer = expected[r];
        table.Fill(r, row, inventory::kRowWhole);
        table.FillHistory(r, row);
        // Odd months are named in upper case.
        EXPECT_EQ(row.record.computer, computer.reports % 2 == 1 ? computer.upper : computer.key);
        EXPECT_EQ(row.reports, static_cast<std::size_t>(computer.reports)) << computer.key;
        EXPECT_EQ(row.record.date->month, computer.reports) << computer.key;
        EXPECT_EQ(row.firstSeen->month, 1) << computer.key;
        EXPECT_EQ(row.previous != nullptr, computer.reports > 1) << computer.key;
        if (computer.reports < 2) {
            EXPECT_EQ(row.history, nullptr) << computer.key;
            continue;
        }
        ASSERT_NE(row.history, nullptr) << computer.key;
        ASSERT_EQ(row.history->size(), static_cast<std::size_t>(computer.reports)) << computer.key;
        for (int month = 1; month <= computer.reports; ++month) {
            // The history runs from the oldest report to the newest, so month m is at index m - 1.
            // File names are relative to "inv", as in "2/5.txt".
            const inventory::ReportRecord& report = (*row.history)[month - 1];
            EXPECT_EQ(report.date->month, month) << computer.key;
            EXPECT_EQ(report.fileName, std::to_string(month) + "/" + std::to_string(computer.number) + ".txt")
                << computer.key;
        }
    }
}

}  // namespace
