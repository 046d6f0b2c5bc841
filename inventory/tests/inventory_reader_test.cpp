#include <gtest/gtest.h>

#include <utility>

#include "fake_file_system.h"
#include "inventory/inventory_reader.h"
#include "report_lines.h"
#include "texts/literals.h"

namespace {

using inventory::Inventory;
using inventory::ReadInventory;
using inventory::ReadOptions;
using inventory::testing::FakeFileSystem;
using inventory::testing::TypicalLines;
using inventory::testing::TypicalReport;

std::string ReportOf(const std::string& computer) {
    std::vector<std::string> lines = TypicalLines();
    lines[2] = texts::kReportComputer + computer;
    return inventory::testing::Joined(lines);
}

std::vector<std::string> Computers(const Inventory& inventory) {
    std::vector<std::string> names;
    for (const auto& record : inventory.records) names.push_back(record.computer + " " + record.fileName);
    return names;
}

std::vector<std::pair<std::string, std::string>> Skipped(const Inventory& inventory) {
    std::vector<std::pair<std::string, std::string>> skipped;
    for (const auto& file : inventory.skipped) skipped.emplace_back(file.path.generic_string(), file.reason);
    return skipped;
}

Inventory Read(FakeFileSystem& files, std::vector<std::filesystem::path> folders, bool recursive = false) {
    ReadOptions options;
    options.recursive = recursive;
    return ReadInventory(files, folders, options);
}

TEST(InventoryReader, ReadsTheReportsOfAFolderInNameOrder) {
    FakeFileSystem files;
    files.AddFile("share/PC9_inv.txt", ReportOf("PC9"));
    files.AddFile("share/PC10_inv.TXT", ReportOf("PC10"));
    files.AddFile("share/ACC_inv.Txt", ReportOf("ACC"));
    files.AddFile("share/notes.doc", "not even looked at");
    files.AddFile("share/PC9_inv.txt.bak", ReportOf("OLD"));
    files.AddFile("share/old/PC1_inv.txt", ReportOf("PC1"));
    const Inventory inventory = Read(files, {"share"});
    EXPECT_EQ(Computers(inventory), (std::vector<std::string>{"ACC ACC_inv.Txt", "PC10 PC10_inv.TXT", "PC9 PC9_inv.txt"}));
    EXPECT_TRUE(inventory.skipped.empty());
    EXPECT_EQ(files.ReadCount(), 3u);
}

TEST(InventoryReader, GoesIntoSubfoldersOnlyWhenAsked) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("share/2026/PC2_inv.txt", ReportOf("PC2"));
    files.AddFile("share/2026/dec/PC3_inv.txt", ReportOf("PC3"));
    files.AddFolder("share/locked");
    files.FailListing("share/locked", "cannot list the folder: Permission denied");
    EXPECT_EQ(Computers(Read(files, {"share"})), (std::vector<std::string>{"PC1 PC1_inv.txt"}));

    const Inventory inventory = Read(files, {"share"}, true);
    EXPECT_EQ(Computers(inventory), (std::vector<std::string>{"PC2 2026/PC2_inv.txt", "PC3 2026/dec/PC3_inv.txt",
                                                              "PC1 PC1_inv.txt"}));
    EXPECT_EQ(Skipped(inventory), (std::vector<std::pair<std::string, std::string>>{
                                      {"share/locked", "cannot list the folder: Permission denied"}}));
}

TEST(InventoryReader, SkipsEachBadFileWithItsReasonAndKeepsTheRest) {
    FakeFileSystem files;
    std::vector<std::string> seven = TypicalLines();
    seven.resize(7);
    std::vector<std::string> damaged = TypicalLines();
    damaged[7] = "Память   : lots";
    files.AddFile("share/a_good.txt", ReportOf("GOOD"));
    files.AddFile("share/b_readme.txt", "Put the reports here.\r\n");
    files.AddFile("share/c_cut.txt", inventory::testing::Joined(seven));
    files.AddFile("share/d_damaged.txt", inventory::testing::Joined(damaged));
    files.AddFile("share/e_locked.txt", TypicalReport());
    files.FailReading("share/e_locked.txt", "cannot open: Permission denied");
    files.AddFile("share/f_huge.txt", TypicalReport() + std::string(10 * 1024 * 1024, 'x'));
    files.AddOther("share/g_pipe.txt");
    files.AddFile("share/h_good.txt", ReportOf("ALSO"));

    const Inventory inventory = Read(files, {"share"});
    EXPECT_EQ(Computers(inventory), (std::vector<std::string>{"GOOD a_good.txt", "ALSO h_good.txt"}));
    EXPECT_EQ(Skipped(inventory),
              (std::vector<std::pair<std::string, std::string>>{
                  {"share/b_readme.txt", "not a report"},
                  {"share/c_cut.txt", "truncated report: 7 of 10 lines"},
                  {"share/d_damaged.txt", "damaged report: line 8 is not the memory line"},
                  {"share/e_locked.txt", "cannot open: Permission denied"},
                  {"share/f_huge.txt", "not a report: larger than 64 KiB"},
                  {"share/g_pipe.txt", "not a regular file"},
              }));
}

TEST(InventoryReader, ReadsAFolderNamedTwiceOnce) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("other/PC1_inv.txt", ReportOf("PC1"));
    EXPECT_EQ(Read(files, {"share", "other", "share"}).records.size(), 2u);
}

TEST(InventoryReader, ReportsProgressAfterEachFile) {
    FakeFileSystem files;
    for (int i = 0; i < 3; ++i) files.AddFile("share/PC" + std::to_string(i) + ".txt", ReportOf("PC"));
    files.AddFile("share/bad.txt", "");
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    ReadOptions options;
    options.progress = [&](std::size_t done, std::size_t total) { calls.emplace_back(done, total); };
    ReadInventory(files, {"share"}, options);
    EXPECT_EQ(calls, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

}  // namespace
