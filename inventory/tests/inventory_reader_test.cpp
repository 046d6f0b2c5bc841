/*
 * Reads reports out of a FakeFileSystem through ReadInventory and checks which were read, which
 * files and folders were skipped and why, and in what order. The helper Read does one whole run
 * and turns the result into a Told, whose lists Computers and Skipped make into plain strings to
 * compare. The fake can refuse a listing or a read, and can run a function right after a folder
 * was listed, so that tests can change the share in the middle of a walk. Some runs use eight
 * threads, and their results must not differ from those of one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "fake_file_system.h"
#include "inventory/scan/inventory_reader.h"
#include "report_lines.h"
#include "texts/literals.h"

namespace {

using inventory::ReadInventory;
using inventory::ReadOptions;
using inventory::testing::FakeFileSystem;
using inventory::testing::TypicalLines;
using inventory::testing::TypicalReport;

// A whole report in which just the computer's name differs from the typical one, so a test can
// tell by the name which file was read.
std::string ReportOf(const std::string& computer) {
    std::vector<std::string> lines = TypicalLines();
    lines[2] = texts::kReportComputer + computer;
    return inventory::testing::Joined(lines);
}

// Everything the reader said, in path order.
struct Told : inventory::ReadProgress {
    // These three lists are filled after the reading is done, by the thread that called Read, so
    // they need no lock.
    std::vector<inventory::ReportRecord> records;
    std::vector<std::pair<std::filesystem::path, std::string>> skipped;
    std::vector<std::string> warnings;
    std::mutex telling;
    std::vector<std::pair<std::size_t, std::size_t>> progress;  // as told, from any thread

    void Read(std::size_t done, std::size_t listed) override {
        // The pool's threads may call this at the same time. The entries stand in the order in
        // which the lock was taken, which need not be the order of their counts.
        const std::lock_guard<std::mutex> hold(telling);
        progress.emplace_back(done, listed);
    }
};

// Name and file together, as in "PC2 2026/PC2_inv.txt", so one comparison checks the order, the
// contents and the path.
std::vector<std::string> Computers(const Told& inventory) {
    std::vector<std::string> names;
    for (const auto& record : inventory.records) names.push_back(record.computer + " " + record.fileName);
    return names;
}

std::vector<std::pair<std::string, std::string>> Skipped(const Told& inventory) {
    std::vector<std::pair<std::string, std::string>> skipped;
    // generic_string writes the path with forward slashes, so the expected texts hold on any
    // platform.
    for (const auto& [path, reason] : inventory.skipped) skipped.emplace_back(path.generic_string(), reason);
    return skipped;
}

// Reads the folders, then copies the reports and messages out as plain values. The inventory ends
// with this function, so nothing in Told may point into it. Told is given back by pointer because
// its mutex lets it be neither copied nor moved.
std::unique_ptr<Told> Read(FakeFileSystem& files, std::vector<std::filesystem::path> folders, bool recursive = false,
                           unsigned threads = 1) {
    ReadOptions options;
    options.recursive = recursive;
    auto told = std::make_unique<Told>();
    inventory::WorkerPool pool(threads);
    const inventory::Inventory read = ReadInventory(files, folders, options, pool, told.get());
    for (const inventory::StoredReport* report : read.ReportsInPathOrder()) {
        inventory::ReportRecord record;
        inventory::FillRecord(*report, record, true);
        inventory::FileNameText(read.tree, report->path(), record.fileName);
        told->records.push_back(record);
    }
    for (const inventory::ReadMessage* message : read.MessagesInPathOrder()) {
        // Messages carry the whole path, beginning with the folder as it was given, while the file
        // names above are relative to that folder.
        const std::filesystem::path path = inventory::FullPath(read.tree, message->path);
        // A warning is kept apart from a skip, since it doesn't mean that the file was left out.
        if (message->warning) {
            told->warnings.push_back(path.generic_string() + ": " +
                                     MessageText(inventory::Language::English, message->text));
        } else {
            told->skipped.emplace_back(path, MessageText(inventory::Language::English, message->text));
        }
    }
    return told;
}

// The ending ".txt" counts in any letter case, and other names are not opened at all: the count of
// 3 reads shows that the .doc and the .bak were left alone. Names are ordered as text, so PC10
// comes before PC9.
TEST(InventoryReader, ReadsTheReportsOfAFolderInNameOrder) {
    FakeFileSystem files;
    files.AddFile("share/PC9_inv.txt", ReportOf("PC9"));
    files.AddFile("share/PC10_inv.TXT", ReportOf("PC10"));
    files.AddFile("share/ACC_inv.Txt", ReportOf("ACC"));
    files.AddFile("share/notes.doc", "not even looked at");
    files.AddFile("share/PC9_inv.txt.bak", ReportOf("OLD"));
    files.AddFile("share/old/PC1_inv.txt", ReportOf("PC1"));
    const auto inventory = Read(files, {"share"});
    EXPECT_EQ(Computers(*inventory),
              (std::vector<std::string>{"ACC ACC_inv.Txt", "PC10 PC10_inv.TXT", "PC9 PC9_inv.txt"}));
    EXPECT_TRUE(inventory->skipped.empty());
    EXPECT_EQ(files.ReadCount(), 3u);
}

TEST(InventoryReader, GoesIntoSubfoldersOnlyWhenAsked) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("share/2026/PC2_inv.txt", ReportOf("PC2"));
    files.AddFile("share/2026/dec/PC3_inv.txt", ReportOf("PC3"));
    files.AddFolder("share/locked");
    // A folder that can't be listed must cost only itself: it is told as skipped, and the reports
    // beside it are still read.
    files.FailListing("share/locked", "cannot list the folder: Permission denied");
    EXPECT_EQ(Computers(*Read(files, {"share"})), (std::vector<std::string>{"PC1 PC1_inv.txt"}));

    const auto inventory = Read(files, {"share"}, true);
    // Path order goes by the whole relative path, so what is under "2026" comes before
    // "PC1_inv.txt", since "2" sorts before "P".
    EXPECT_EQ(Computers(*inventory),
              (std::vector<std::string>{"PC2 2026/PC2_inv.txt", "PC3 2026/dec/PC3_inv.txt", "PC1 PC1_inv.txt"}));
    EXPECT_EQ(Skipped(*inventory), (std::vector<std::pair<std::string, std::string>>{
                                       {"share/locked", "cannot list the folder: Permission denied"}}));
}

// One file for each reason to skip, between two good ones. The letters in front fix the order of
// the messages, and the good report at the end shows that the reading goes on after every failure.
TEST(InventoryReader, SkipsEachBadFileWithItsReasonAndKeepsTheRest) {
    FakeFileSystem files;
    std::vector<std::string> seven = TypicalLines();
    seven.resize(7);
    std::vector<std::string> damaged = TypicalLines();
    // Index 7 is the eighth line, which the message counts from one.
    damaged[7] = "Память   : lots";
    files.AddFile("share/a_good.txt", ReportOf("GOOD"));
    files.AddFile("share/b_readme.txt", "Put the reports here.\r\n");
    files.AddFile("share/c_cut.txt", inventory::testing::Joined(seven));
    files.AddFile("share/d_damaged.txt", inventory::testing::Joined(damaged));
    files.AddFile("share/e_locked.txt", TypicalReport());
    files.FailReading("share/e_locked.txt", "cannot open: Permission denied");
    // Begins as a proper report and is 10 MiB longer, so that its size alone can be the reason to
    // refuse it.
    files.AddFile("share/f_huge.txt", TypicalReport() + std::string(10 * 1024 * 1024, 'x'));
    files.AddOther("share/g_pipe.txt");
    files.AddFile("share/h_good.txt", ReportOf("ALSO"));

    const auto inventory = Read(files, {"share"});
    EXPECT_EQ(Computers(*inventory), (std::vector<std::string>{"GOOD a_good.txt", "ALSO h_good.txt"}));
    EXPECT_EQ(Skipped(*inventory), (std::vector<std::pair<std::string, std::string>>{
                                       {"share/b_readme.txt", "not a report"},
                                       {"share/c_cut.txt", "truncated report: 7 of 10 lines"},
                                       {"share/d_damaged.txt", "damaged report: line 8 is not the memory line"},
                                       {"share/e_locked.txt", "cannot open: Permission denied"},
                                       {"share/f_huge.txt", "not a report: larger than 64 KiB"},
                                       {"share/g_pipe.txt", "not a regular file"},
                                   }));
}

TEST(InventoryReader, ReadsAFolderNamedTwiceOrReachedThroughALinkOnce) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("share/sub/PC2_inv.txt", ReportOf("PC2"));
    // This link leads back to the folder above it, so a walk that followed it would not end.
    files.AddFolderLink("share/sub/loop", "share");
    files.AddFile("other/PC3_inv.txt", ReportOf("PC3"));
    files.AddFolderLink("other/elsewhere", "share");
    // "share" is given three times, once as "./share", and must be read once: PC1 and PC3 make the
    // 2 records.
    EXPECT_EQ(Read(files, {"share", "other", "share", "./share"})->records.size(), 2u);
    // "share/sub" is already covered by "share", so PC2 is read once and keeps the name it has
    // from there, "sub/PC2_inv.txt". Links to folders met on the way are passed over without a
    // message.
    const auto deep = Read(files, {"share", "other", "share/sub", "other/elsewhere"}, true);
    EXPECT_EQ(Computers(*deep),
              (std::vector<std::string>{"PC3 PC3_inv.txt", "PC1 PC1_inv.txt", "PC2 sub/PC2_inv.txt"}));
    EXPECT_TRUE(deep->skipped.empty());
}

// A link is told when its name ends like a report's, since somebody may expect it to be read. The
// link without such a name must not be in the list.
TEST(InventoryReader, ListsWhatItCantExamineAndLinksNamedLikeReports) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFolder("share/deep");
    files.FailExamining("share/deep", "File name too long");
    files.AddFolderLink("share/link.txt", "share");
    files.AddFile("elsewhere/PC2_inv.txt", ReportOf("PC2"));
    files.AddFileLink("share/PC2_inv.txt", "elsewhere/PC2_inv.txt");
    files.AddFileLink("share/not-a-report-name", "elsewhere/PC2_inv.txt");
    const auto inventory = Read(files, {"share"}, true);
    // Capital letters sort before small ones, so "PC2_inv.txt" comes before "deep".
    EXPECT_EQ(Skipped(*inventory), (std::vector<std::pair<std::string, std::string>>{
                                       {"share/PC2_inv.txt", "a link, not followed"},
                                       {"share/deep", "cannot examine: File name too long"},
                                       {"share/link.txt", "a link to a folder, not followed"}}));
    EXPECT_EQ(Computers(*inventory), (std::vector<std::string>{"PC1 PC1_inv.txt"}));
}

// What a hostile user can put in the place of a folder or a file between
// the listing that found it and its opening: each is skipped as what it is
// now, and nothing is read through a link.
TEST(InventoryReader, WhatTookThePlaceOfAListedEntryIsSkippedNotFollowed) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("share/a/PC2_inv.txt", ReportOf("PC2"));
    files.AddFile("share/b/PC3_inv.txt", ReportOf("PC3"));
    files.AddFile("share/c/PC4_inv.txt", ReportOf("PC4"));
    files.AddFile("share/d/PC5_inv.txt", ReportOf("PC5"));
    files.AddFile("outside/PC2_inv.txt", ReportOf("OUTSIDE2"));
    files.AddFile("outside/PC5_inv.txt", ReportOf("OUTSIDE5"));
    // Runs once "share" has been listed, when the reader takes a, b and c for folders but has yet
    // to open them. Each becomes something else: a link to a folder, a link to a file, a plain
    // file.
    files.AfterListing("share", [&] {
        files.AddFolderLink("share/a", "outside");
        files.AddFileLink("share/b", "outside/PC2_inv.txt");
        files.AddFile("share/c", "a file now");
    });
    // The same for a file: its folder was listed with a real report in it, which is a link by the
    // time it is opened.
    files.AfterListing("share/d", [&] { files.AddFileLink("share/d/PC5_inv.txt", "outside/PC5_inv.txt"); });
    const auto inventory = Read(files, {"share"}, true);
    // The reports outside bear names of their own, so a link that was followed would show here as
    // OUTSIDE2 or OUTSIDE5.
    EXPECT_EQ(Computers(*inventory), (std::vector<std::string>{"PC1 PC1_inv.txt"}));
    EXPECT_EQ(Skipped(*inventory),
              (std::vector<std::pair<std::string, std::string>>{{"share/a", "a link to a folder, not followed"},
                                                                {"share/b", "a link, not followed"},
                                                                {"share/c", "not a folder any more, not followed"},
                                                                {"share/d/PC5_inv.txt", "a link, not followed"}}));
}

// A chain of folders with a report beside each: "c/c/.../c", and "s/PC.txt"
// in each of them.
std::string Chain(std::size_t depth) {
    // Chain(0) is "share" and Chain(2) is "share/c/c".
    std::string path = "share";
    for (std::size_t i = 0; i < depth; ++i) path += "/c";
    return path;
}

// Counts depth in, so there are depth + 1 reports: PC0 in "share/s" and PC2 in "share/c/c/s". Each
// level has a side folder to visit beside the way down, so the walk has to come back to every
// level.
void AddChain(FakeFileSystem& files, std::size_t depth) {
    for (std::size_t level = 0; level <= depth; ++level) {
        const std::string computer = "PC" + std::to_string(level);
        files.AddFile(Chain(level) + "/s/" + computer + ".txt", ReportOf(computer));
    }
}

// However deep the share, the walk holds open no more than some hundred
// folders at once, and reads everything in it.
TEST(InventoryReader, ReadsADeepShareWholeHoldingFewFoldersOpen) {
    constexpr std::size_t kDepth = 500;
    constexpr std::size_t kMostFoldersHeld = 200;
    // With eight threads too, as several may hold folders open at the same time, and the limit is
    // for all of them together.
    for (const unsigned threads : {1u, 8u}) {
        FakeFileSystem files;
        AddChain(files, kDepth);
        const auto inventory = Read(files, {"share"}, true, threads);
        EXPECT_EQ(inventory->records.size(), kDepth + 1) << threads;
        EXPECT_TRUE(inventory->skipped.empty()) << threads;
        // The bound is well below the 500 levels, so a walk that kept every folder open on its way
        // down would fail here.
        EXPECT_LE(files.MostFoldersHeld(), kMostFoldersHeld) << threads;
    }
}

// A folder deep in the share moved away and another put in its place while
// the walk is far below it: nothing of the new one is read, and it is told.
TEST(InventoryReader, AFolderReplacedWhileTheWalkWasBelowItIsSkipped) {
    constexpr std::size_t kDepth = 300;
    constexpr std::size_t kReplaced = 10;
    FakeFileSystem files;
    AddChain(files, kDepth);
    // Runs when the deepest folder has been listed, 290 levels below the one that is replaced. The
    // new file has the same name as the old one, so that only its contents can show which was
    // read.
    files.AfterListing(Chain(kDepth), [&] {
        files.MakeAnew(Chain(kReplaced));
        files.AddFile(Chain(kReplaced) + "/s/PC" + std::to_string(kReplaced) + ".txt", ReportOf("IMPOSTOR"));
    });
    const auto inventory = Read(files, {"share"}, true);
    std::vector<std::string> above;
    for (const auto& record : inventory->records) {
        ASSERT_NE(record.computer, "IMPOSTOR");
        // Only levels 0 to 9, which lie above the replaced folder, are sure to be read whole. How
        // much is read from below it is left open, so those reports are checked just for the
        // impostor.
        if (std::stoul(record.computer.substr(2)) < kReplaced) above.push_back(record.computer);
    }
    std::vector<std::string> expected;
    for (std::size_t level = 0; level < kReplaced; ++level) expected.push_back("PC" + std::to_string(level));
    // Both lists are sorted because path order puts deeper levels first, "c" coming before "s",
    // while the expected ones are counted from the top.
    std::sort(above.begin(), above.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(above, expected);
    // One message for the replaced folder, and none for what was beneath it.
    EXPECT_EQ(Skipped(*inventory), (std::vector<std::pair<std::string, std::string>>{
                                       {Chain(kReplaced), "moved or replaced while read, not followed"}}));
}

// A file that the user names is taken whatever its ending is, and through a link, though both
// would keep it out if it were found in a folder. Its shown name is then just the file's own.
TEST(InventoryReader, TakesAReportFileGivenByNameThroughALinkToo) {
    FakeFileSystem files;
    files.AddFile("share/PC1_inv.txt", ReportOf("PC1"));
    files.AddFile("loose/PC2.report", ReportOf("PC2"));
    files.AddFile("elsewhere/PC3_inv.txt", ReportOf("PC3"));
    files.AddFileLink("loose/PC3.txt", "elsewhere/PC3_inv.txt");
    EXPECT_EQ(Computers(*Read(files, {"loose/PC2.report", "loose/PC3.txt", "share"})),
              (std::vector<std::string>{"PC2 PC2.report", "PC3 PC3.txt", "PC1 PC1_inv.txt"}));
}

TEST(InventoryReader, ManyThreadsTellTheSameAsOneInTheSameOrder) {
    FakeFileSystem files;
    // Numbers 7, 1007 and so on to 8007 are broken, nine of the 9000, which leaves 8991 reports
    // spread over three folders.
    for (int i = 0; i < 9000; ++i) {
        const std::string name = "share/" + std::to_string(i % 3) + "/PC" + std::to_string(i) + ".txt";
        files.AddFile(name, i % 1000 == 7 ? "broken" : ReportOf("PC" + std::to_string(i)));
    }
    const auto one = Read(files, {"share"}, true, 1);
    const auto many = Read(files, {"share"}, true, 8);
    EXPECT_EQ(Computers(*one).size(), 8991u);
    EXPECT_EQ(Computers(*many), Computers(*one));
    EXPECT_EQ(Skipped(*many), Skipped(*one));
    // Each file told once, never ahead of what was listed.
    std::vector<std::size_t> done;
    for (const auto& [read, listed] : many->progress) {
        // Files are read while folders are still being listed, so the second figure may grow from
        // call to call, but it must not fall behind the first.
        EXPECT_LE(read, listed);
        done.push_back(read);
    }
    std::sort(done.begin(), done.end());
    ASSERT_EQ(done.size(), 9000u);
    // Sorted, the counts must be exactly 1 to 9000: a file told twice or left out would shift or
    // repeat a number.
    for (std::size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], i + 1);
}

// A skipped file counts as done too, so the empty one brings the total to 4. With one thread the
// folder is listed whole before its first file is read, which is why the second figure is 4 from
// the start.
TEST(InventoryReader, ReportsProgressAfterEachFile) {
    FakeFileSystem files;
    for (int i = 0; i < 3; ++i) files.AddFile("share/PC" + std::to_string(i) + ".txt", ReportOf("PC"));
    files.AddFile("share/bad.txt", "");
    EXPECT_EQ(Read(files, {"share"})->progress,
              (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

}  // namespace
