#include <gtest/gtest.h>

#include <string>

#include "fake_file_system.h"
#include "inventory/fleet_table.h"
#include "inventory/inventory_reader.h"
#include "inventory/page_history.h"
#include "report_lines.h"
#include "texts/literals.h"

namespace {

// A report of the computer of the first of the month, with the memory given.
std::string Report(const std::string& computer, int month, const std::string& memoryMB) {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + ("01.0" + std::to_string(month) + ".2026");
    lines[2] = texts::kReportComputer + computer;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    return inventory::testing::Joined(lines);
}

// The page's history data of the computers below inv, their rows made with
// their histories or not.
std::string HistoryOf(inventory::testing::FakeFileSystem& files, bool histories) {
    inventory::WorkerPool pool(3);
    inventory::ReadOptions options;
    options.recursive = true;
    inventory::Inventory read = ReadInventory(files, {"inv"}, options, pool, nullptr);
    const inventory::FleetTable table(read, inventory::RowDating{inventory::ReportDate{2027, 1, 1, 0, 0, 0, false}, {}},
                                      pool);
    std::vector<inventory::TableRow> rows(table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.Fill(i, rows[i], inventory::kRowWhole);
        if (histories) table.FillHistory(i, rows[i]);
    }
    std::string data;
    AppendHistoryData(data, inventory::HeldRows(rows), pool, inventory::Language::English);
    return data;
}

TEST(InventoryPageHistory, KeepsEveryDistinctReportInDateOrderAndEveryChange) {
    inventory::testing::FakeFileSystem files;
    // In path order: an older one, a copy of the newest that names its file,
    // PC2 seen once; pc1 is PC1 in other letter case.
    files.AddFile("inv/05/PC1.txt", Report("PC1", 5, "512"));
    files.AddFile("inv/05/PC2.txt", Report("PC2", 5, "256"));
    files.AddFile("inv/copy/PC1.txt", Report("PC1", 5, "512"));
    files.AddFile("inv/old/PC1.txt", Report("PC1", 3, "256"));
    files.AddFile("inv/old/pc1.txt", Report("pc1", 1, "512"));
    files.AddFile("inv/older/PC1.txt", Report("PC1", 3, "256"));
    EXPECT_EQ(HistoryOf(files, true),
              "{\"texts\":[\"2026-01-01\",\"old/\",\"pc1.txt\",\"pc1\",\"2026-03-01\",\"older/\",\"PC1.txt\",\"PC1\","
              "\"2026-05-01\",\"copy/\",\"256\",\"512\"],"
              // Row 0 (PC1): January, March, May; the last copy by path names the file.
              "\"reports\":[[0,0,1,2,3],[0,4,5,6,7],[0,8,9,6,7]],"
              // Newest first: May's memory back; March's memory down and the name's case.
              "\"changes\":[[2,0,10,11,0],[1,0,11,10,1],[1,6,3,7,0]]}");
}

TEST(InventoryPageHistory, WithoutHistoriesThePageHoldsNone) {
    inventory::testing::FakeFileSystem once;
    once.AddFile("inv/PC1.txt", Report("PC1", 5, "512"));
    EXPECT_EQ(HistoryOf(once, true), "{\"texts\":[],\"reports\":[],\"changes\":[]}");
    // Rows made without their histories give none, however many reports.
    inventory::testing::FakeFileSystem twice;
    twice.AddFile("inv/a.txt", Report("PC1", 5, "512"));
    twice.AddFile("inv/b.txt", Report("PC1", 3, "256"));
    EXPECT_EQ(HistoryOf(twice, false), "{\"texts\":[],\"reports\":[],\"changes\":[]}");
}

}  // namespace
