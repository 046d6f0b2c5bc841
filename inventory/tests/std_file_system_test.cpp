/*
 * Runs StdFileSystem against real files in a temporary folder, because what it promises depends on
 * the system: links, pipes, missing paths and replacement of files. Reading and listing are
 * checked by what they return or throw. Replacing is checked by reading the file back and by
 * listing its folder, where anything left over from the work would show. Each test has its own
 * TempFolder, so no test sees another's files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "inventory/std_file_system.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using inventory::FileError;
using inventory::ListedKind;
using inventory::PathKind;
using inventory::StdFileSystem;
using inventory::testing::TempFolder;

// Sorted, since a directory is iterated in no particular order. Hidden names are included, so a
// leftover working file can't escape the comparison.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(InventoryStdFileSystem, ReadsNoMoreThanTheLimit) {
    TempFolder temp;
    temp.Write("huge.txt", std::string(10 * 1024 * 1024, 'x'));
    temp.Write("small.txt", "twelve bytes");
    StdFileSystem files;
    // The limit cuts 10 MiB down to 100 bytes, and wholeFile has to say that there was more.
    const auto huge = files.ReadStart(temp.path() / "huge.txt", 100);
    EXPECT_EQ(huge.bytes.size(), 100u);
    EXPECT_FALSE(huge.wholeFile);
    // The limit equals the size, 12 bytes: the file still counts as whole, so reaching the limit
    // alone must not be taken for a cut.
    const auto small = files.ReadStart(temp.path() / "small.txt", 12);
    EXPECT_EQ(small.bytes, "twelve bytes");
    EXPECT_TRUE(small.wholeFile);
}

TEST(InventoryStdFileSystem, SaysWhyAFileCantBeRead) {
    TempFolder temp;
    StdFileSystem files;
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too: the step
    // that failed, then the system's reason.
    try {
        files.ReadStart(temp.path() / "gone.txt", 100);
        FAIL() << "read a missing file";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "cannot open: No such file or directory");
    }
    EXPECT_THROW(files.List(temp.path() / "gone"), FileError);
}

// Makes a writer for ReplaceWhole. The text is captured by value, so the writer stays valid after
// a temporary argument is gone.
std::function<void(std::ostream&)> Text(const std::string& text) {
    return [text](std::ostream& out) { out << text; };
}

// The names all end in .txt but for one, so the kind has to come from the entry itself. A link to
// a file and a link to nothing are both listed as File; only the link to a folder is listed as
// Link.
TEST(InventoryStdFileSystem, TellsFilesFromFoldersLinksAndOtherEntries) {
    TempFolder temp;
    temp.Write("report.txt", "r");
    fs::create_directory(temp.path() / "folder.txt");
    // Opening a pipe to read would normally wait for a writer, so it must be told from a file
    // before anything opens it.
    ASSERT_EQ(mkfifo((temp.path() / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "link.txt");
    fs::create_symlink(temp.path() / "report.txt", temp.path() / "alias.txt");
    // A link back to its own folder: following it while walking down would go round in a loop.
    fs::create_directory_symlink(temp.path(), temp.path() / "up");
    StdFileSystem files;
    std::vector<std::pair<std::string, ListedKind>> kinds;
    for (const auto& entry : files.List(temp.path()).entries) {
        kinds.emplace_back(entry.name, entry.kind);
    }
    // List promises no order here, so the pairs are sorted by name before they are compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, ListedKind>>{{"alias.txt", ListedKind::File},
                                                                      {"folder.txt", ListedKind::Folder},
                                                                      {"link.txt", ListedKind::File},
                                                                      {"pipe.txt", ListedKind::Other},
                                                                      {"report.txt", ListedKind::File},
                                                                      {"up", ListedKind::Link}}));
    EXPECT_EQ(files.KindOf(temp.path() / "folder.txt"), PathKind::Folder);
    EXPECT_EQ(files.KindOf(temp.path() / "report.txt"), PathKind::File);
    EXPECT_EQ(files.KindOf(temp.path() / "gone"), PathKind::Missing);
}

TEST(InventoryStdFileSystem, KnowsAFolderByItselfNotByItsName) {
    TempFolder temp;
    fs::create_directory(temp.path() / "a");
    fs::create_directory(temp.path() / "b");
    fs::create_directory_symlink(temp.path() / "a", temp.path() / "b" / "to-a");
    StdFileSystem files;
    // The same folder is reached by its own path, through a link and through a step up; all three
    // listings must carry one identity.
    const auto a = files.List(temp.path() / "a").identity;
    const auto viaLink = files.List(temp.path() / "b" / "to-a").identity;
    const auto viaDots = files.List(temp.path() / "b" / ".." / "a").identity;
    const auto b = files.List(temp.path() / "b").identity;
    // Identities are compared with less-than alone, so equal means that neither comes before the
    // other.
    EXPECT_FALSE(a < viaLink || viaLink < a);
    EXPECT_FALSE(a < viaDots || viaDots < a);
    EXPECT_TRUE(a < b || b < a);
    EXPECT_TRUE(files.SameFile(temp.path() / "a", temp.path() / "b" / "to-a"));
    EXPECT_FALSE(files.SameFile(temp.path() / "a", temp.path() / "b"));
    // A path that isn't there is the same as nothing, and the question must not throw.
    EXPECT_FALSE(files.SameFile(temp.path() / "a", temp.path() / "gone"));
}

TEST(InventoryStdFileSystem, ReplacesAFileWholeAndLeavesNothingBeside) {
    TempFolder temp;
    // Longer than its replacement, so that writing over it in place without cutting it would leave
    // a tail behind.
    temp.Write("table.csv", "old table that is longer than the new one");
    StdFileSystem files;
    files.ReplaceWhole(temp.path() / "table.csv", Text("new"));
    EXPECT_EQ(temp.Read("table.csv"), "new");
    files.ReplaceWhole(temp.path() / "page.html", Text("<p>"));
    // Large enough to be written in several parts, and 17 bytes over so that the last part doesn't
    // fill a buffer of a round size.
    const std::string big(3 * 1024 * 1024 + 17, 'x');
    files.ReplaceWhole(temp.path() / "big.html", Text(big));
    EXPECT_EQ(temp.Read("big.html"), big);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"big.html", "page.html", "table.csv"}));
}

TEST(InventoryStdFileSystem, AFailedReplaceLeavesWhatWasThere) {
    TempFolder temp;
    // A folder with something in it stands where the file should go, so the new file can't take
    // its place.
    fs::create_directory(temp.path() / "table.csv");
    temp.Write("table.csv/inside", "kept");
    temp.Write("page.html", "old page");
    StdFileSystem files;
    EXPECT_THROW(files.ReplaceWhole(temp.path() / "table.csv", Text("new")), FileError);
    EXPECT_THROW(files.ReplaceWhole(temp.path() / "missing" / "table.csv", Text("new")), FileError);
    // The writer fails after 1 MiB has gone out. Its exception must reach the caller, and the old
    // page must still be there whole.
    EXPECT_THROW(files.ReplaceWhole(temp.path() / "page.html",
                                    [](std::ostream& out) {
                                        out << std::string(1024 * 1024, 'p');
                                        throw std::runtime_error("out of memory half way");
                                    }),
                 std::runtime_error);
    // No partial file remains, and the folder named missing was not created on the way.
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"page.html", "table.csv"}));
    EXPECT_EQ(temp.Read("table.csv/inside"), "kept");
    EXPECT_EQ(temp.Read("page.html"), "old page");
}

}  // namespace
