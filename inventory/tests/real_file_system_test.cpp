/*
 * Checks RealFileSystem against the operating system itself, with real folders, links, pipes,
 * locks and killed processes, mostly inside a TempFolder that the test fills first. The helpers at
 * the top turn its answers into something easy to compare: one joins the batches of a listing, one
 * reaches a file either through its opened folder or by its path, and one does such a read in a
 * child process. Calls that might block go through WithinSeconds, so that a hang becomes a failed
 * comparison and not a stuck test run. The later tests replace files whole and then look at the
 * names in the folder, to see which temporaries stayed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "inventory/system/real_file_system.h"
#include "temp_folder.h"
#include "time_limit.h"

namespace {

// What the error says, in English.
std::string Reason(const inventory::Error& error) { return MessageText(inventory::Language::English, error.reason); }

namespace fs = std::filesystem;
using inventory::ListedKind;
using inventory::PathKind;
using inventory::RealFileSystem;
using inventory::testing::TempFolder;
using inventory::testing::WithinSeconds;

// Reads the folder through std::filesystem and not through RealFileSystem, so it is a second
// opinion on what is on the disk. A folder gives its entries in no fixed order, hence the sort; it
// goes by bytes, so names that begin with a dot stand before those that begin with a letter in the
// lists the tests expect.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every batch of the folder's listing as one, or why it could not be
// opened or listed; how many batches there were.
inventory::Expected<inventory::FolderListing> Listed(RealFileSystem& files, const fs::path& folder,
                                                     std::size_t* batches = nullptr) {
    // The opened folder is held in a local until the function returns, so it stays open for the
    // whole of the listing.
    const auto opened = files.OpenFolder(folder);
    if (!opened.ok()) return opened.error();
    inventory::FolderListing whole;
    std::size_t count = 0;
    const inventory::Status listed =
        files.List(*opened.value(), inventory::ListedDetail::Kinds, [&](inventory::FolderListing& batch) {
            // The batch comes by a reference that may be changed, so its entries can be moved out
            // and need no copy.
            for (auto& entry : batch.entries) whole.entries.push_back(std::move(entry));
            ++count;
            // True asks for the next batch; false would end the listing here.
            return true;
        });
    // Told before the check for an error, so the caller also learns how many batches came ahead of
    // a failure.
    if (batches != nullptr) *batches = count;
    if (!listed.ok()) return listed.error();
    return whole;
}

// The folder must exist, since the value is taken without asking whether the opening worked. The
// identity is returned by value, as the opened folder it is taken from is gone when the statement
// ends.
inventory::FolderIdentity IdentityOf(RealFileSystem& files, const fs::path& folder) {
    return files.OpenFolder(folder).value()->identity;
}

// How a file is come to: as a listing found it, in its folder held open, or
// named by the user.
enum class Reached { Listed, Named };

// Listed goes the way of a walk: the parent folder is opened first and the file is then given by
// its bare name within it. If the folder can't be opened, its error is returned and the file is
// not tried.
inventory::Expected<inventory::FileStart> ReadStart(RealFileSystem& files, const fs::path& file, std::size_t limit,
                                                    Reached reached) {
    if (reached == Reached::Named) return files.ReadStart(file, limit);
    const auto folder = files.OpenFolder(file.parent_path());
    if (!folder.ok()) return folder.error();
    return files.ReadStart(*folder.value(), file.filename().native(), limit);
}

// What reading the file gave, or why not and at which path, in a child that
// may not hang.
std::string ReadOutcome(const fs::path& file, Reached reached) {
    // The outcome is made into one string inside the child, so that a single comparison covers the
    // bytes, the path and the reason. An error without a path leaves nothing before the colon: a
    // listed pipe gives ": not a regular file", while a named one has its full path in front.
    const auto answer = WithinSeconds(10, [&] {
        RealFileSystem files;
        const auto read = ReadStart(files, file, 100, reached);
        return read.ok() ? "read: " + std::string(read.value().bytes)
                         : read.error().path.string() + ": " + Reason(read.error());
    });
    return answer.value_or("hung");
}

// A file's size and time, to the nanosecond, only when asked for: each costs
// a call per file here.
TEST(InventoryRealFileSystem, ListsStampsOnlyWhenAsked) {
    TempFolder temp;
    const fs::path file = temp.Write("a.txt", "twelve bytes");
    // The access time is left as it is; the modification time is 1700000000 seconds and 123456789
    // nanoseconds. The stamp counts nanoseconds in one number, so it must be 1700000000 *
    // 1000000000 + 123456789 = 1700000000123456789. Whole seconds or microseconds would lose the
    // last digits.
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    RealFileSystem files;
    // Both listings below go through this one opened folder, so the second also shows that a
    // folder listed to its end can be listed again from the start.
    const auto opened = files.OpenFolder(temp.path());
    ASSERT_TRUE(opened.ok());
    for (const auto detail : {inventory::ListedDetail::Kinds, inventory::ListedDetail::KindsAndStamps}) {
        std::vector<inventory::FolderEntry> entries;
        ASSERT_TRUE(files
                        .List(*opened.value(), detail,
                              [&](inventory::FolderListing& batch) {
                                  for (auto& entry : batch.entries) entries.push_back(std::move(entry));
                                  return true;
                              })
                        .ok());
        ASSERT_EQ(entries.size(), 1u);
        if (detail == inventory::ListedDetail::Kinds) {
            // Without being asked for stamps, the listing must leave the field empty, not fill it
            // with a zero size or time.
            EXPECT_FALSE(entries[0].stamp);
            continue;
        }
        ASSERT_TRUE(entries[0].stamp);
        EXPECT_EQ(entries[0].stamp->size, 12u);
        EXPECT_EQ(entries[0].stamp->modified, 1700000000123456789);
    }
}

// The limit caps the bytes, and wholeFile tells whether the cap cut anything off. Of 10 MiB a
// limit of 100 leaves 100 bytes and a false. The small file is the edge case: its 12 bytes are
// exactly the limit, and it must still count as whole.
TEST(InventoryRealFileSystem, ReadsNoMoreThanTheLimit) {
    TempFolder temp;
    temp.Write("huge.txt", std::string(10 * 1024 * 1024, 'x'));
    temp.Write("small.txt", "twelve bytes");
    RealFileSystem files;
    const auto huge = ReadStart(files, temp.path() / "huge.txt", 100, Reached::Listed);
    ASSERT_TRUE(huge.ok());
    EXPECT_EQ(huge.value().bytes.size(), 100u);
    EXPECT_FALSE(huge.value().wholeFile);
    const auto small = ReadStart(files, temp.path() / "small.txt", 12, Reached::Named);
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small.value().bytes, "twelve bytes");
    EXPECT_TRUE(small.value().wholeFile);
}

// The size told at the open spares the read that would find the end, but a
// file that tells none (those of /proc, a page a read) is read to its end.
TEST(InventoryRealFileSystem, ReadsAFileWholeThatToldNoSize) {
    const fs::path told0 = "/proc/cpuinfo";
    std::ifstream in(told0);
    // The size is asked for besides the opening, because the test means something only where the
    // file has contents and yet tells a size of 0.
    if (!in || fs::file_size(told0) != 0) GTEST_SKIP() << "needs a /proc that tells no size";
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two reads of this file can differ in figures such as the current clock rate, so the texts
    // are not compared, only how many processors they list. The first entry has no line break
    // before it and is not counted, on both sides alike. Stepping on by one after a match keeps
    // the search from finding the same place again.
    const auto count = [](std::string_view text) {
        std::size_t processors = 0;
        for (std::size_t at = 0; (at = text.find("\nprocessor", at)) != std::string::npos; ++at) ++processors;
        return processors;
    };
    RealFileSystem files;
    const auto read = ReadStart(files, told0, 1024 * 1024, Reached::Named);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().wholeFile);
    EXPECT_EQ(count(read.value().bytes), count(whole));
    // A line break at the very end shows that the last line came whole too.
    EXPECT_EQ(read.value().bytes.back(), '\n');
}

// Whatever is put where a report was listed: only a regular file is read,
// a link only when the user named it, and nothing blocks. What a listing
// found is told without a path: the walk knows where it found it.
TEST(InventoryRealFileSystem, ReadsOnlyRegularFilesAndNeverBlocks) {
    TempFolder temp;
    const fs::path report = temp.Write("report.txt", "a report");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait forever. That is
    // why each case runs through ReadOutcome, with its time limit.
    ASSERT_EQ(mkfifo((temp.path() / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink(report, temp.path() / "alias.txt");
    fs::create_symlink(temp.path() / "pipe.txt", temp.path() / "to-pipe.txt");
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "dangling.txt");
    fs::create_directory(temp.path() / "folder.txt");
    const std::string at = temp.path().string() + "/";
    // Several names are tried both ways, since the way decides the outcome: alias.txt is refused
    // as a link when listed and read through when named. Following a named link does not excuse
    // what it leads to, as to-pipe.txt shows. For dangling.txt the listed read stops at the link
    // itself, while the named one goes on and finds the target missing.
    const struct {
        const char* name;
        Reached reached;
        std::string outcome;
    } cases[] = {
        {"report.txt", Reached::Listed, "read: a report"},
        {"pipe.txt", Reached::Listed, ": not a regular file"},
        {"pipe.txt", Reached::Named, at + "pipe.txt: not a regular file"},
        {"alias.txt", Reached::Listed, ": a link, not followed"},
        {"alias.txt", Reached::Named, "read: a report"},
        {"to-pipe.txt", Reached::Named, at + "to-pipe.txt: not a regular file"},
        {"dangling.txt", Reached::Listed, ": a link, not followed"},
        {"dangling.txt", Reached::Named, at + "dangling.txt: cannot open: No such file or directory"},
        {"folder.txt", Reached::Listed, ": not a regular file"},
        {"gone.txt", Reached::Listed, ": cannot open: No such file or directory"},
        {"gone.txt", Reached::Named, at + "gone.txt: cannot open: No such file or directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadOutcome(temp.path() / c.name, c.reached), c.outcome) << c.name;
    }
}

// A file that is regular but waits for data, as /proc/kmsg does for root.
TEST(InventoryRealFileSystem, AFileThatWaitsForDataIsNotWaitedFor) {
    // A read of /proc/kmsg sleeps while the kernel has no new messages, so it can block although
    // the file counts as regular.
    if (geteuid() != 0 || access("/proc/kmsg", R_OK) != 0) GTEST_SKIP() << "/proc/kmsg needs root";
    TempFolder temp;
    fs::create_symlink("/proc/kmsg", temp.path() / "kmsg.txt");
    EXPECT_EQ(ReadOutcome(temp.path() / "kmsg.txt", Reached::Listed), ": a link, not followed");
    // Named by the user, it is read: whatever it holds, up to the point where
    // it would wait.
    EXPECT_NE(ReadOutcome(temp.path() / "kmsg.txt", Reached::Named), "hung");
}

// Puts one entry of each sort into a folder and compares the sorted pairs of name and kind. A link
// to a file and a link to nothing are both told as FileLink, a link to a folder as Link, and a
// pipe as Other.
TEST(InventoryRealFileSystem, TellsFilesFromFoldersLinksAndOtherEntries) {
    TempFolder temp;
    temp.Write("report.txt", "r");
    fs::create_directory(temp.path() / "folder.txt");
    ASSERT_EQ(mkfifo((temp.path() / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "link.txt");
    fs::create_symlink(temp.path() / "report.txt", temp.path() / "alias.txt");
    // This link leads back to the folder it lies in, so following it would go round in a circle;
    // the listing must just name it.
    fs::create_directory_symlink(temp.path(), temp.path() / "up");
    RealFileSystem files;
    std::vector<std::pair<std::string, ListedKind>> kinds;
    const auto listing = Listed(files, temp.path());
    ASSERT_TRUE(listing.ok());
    for (const auto& entry : listing.value().entries) kinds.emplace_back(entry.name, entry.kind);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::pair<std::string, ListedKind>>{{"alias.txt", ListedKind::FileLink},
                                                                      {"folder.txt", ListedKind::Folder},
                                                                      {"link.txt", ListedKind::FileLink},
                                                                      {"pipe.txt", ListedKind::Other},
                                                                      {"report.txt", ListedKind::File},
                                                                      {"up", ListedKind::Link}}));
    EXPECT_EQ(files.KindOf(temp.path() / "folder.txt"), PathKind::Folder);
    EXPECT_EQ(files.KindOf(temp.path() / "report.txt"), PathKind::File);
    EXPECT_EQ(files.KindOf(temp.path() / "gone"), PathKind::Missing);
    // A missing folder already fails at the opening, and the error must carry the path that was
    // asked for.
    const auto gone = Listed(files, temp.path() / "gone");
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().path, temp.path() / "gone");
    EXPECT_EQ(Reason(gone.error()), "cannot list the folder: No such file or directory");
}

// 2500 files are more than one batch holds, so the names must come together from several batches
// with none lost or doubled. Both sides are sorted before they are compared, since the order of a
// listing is not fixed.
TEST(InventoryRealFileSystem, ListsALargeFolderInBatchesAsItReadsIt) {
    TempFolder temp;
    for (int i = 0; i < 2500; ++i) temp.Write(std::to_string(i) + ".txt", "r");
    RealFileSystem files;
    std::size_t batches = 0;
    std::vector<std::string> names;
    const auto listing = Listed(files, temp.path(), &batches);
    ASSERT_TRUE(listing.ok());
    for (const auto& entry : listing.value().entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, Names(temp.path()));
    EXPECT_GT(batches, 1u);

    // The first call raises taken to 1, and 1 < 1 is false, so the listing ends after one batch
    // although the count above showed there are more. Ending it that way is not a failure: the
    // status is still ok.
    std::size_t taken = 0;
    EXPECT_TRUE(files
                    .List(*files.OpenFolder(temp.path()).value(), inventory::ListedDetail::Kinds,
                          [&](inventory::FolderListing&) { return ++taken < 1; })
                    .ok());
    EXPECT_EQ(taken, 1u);
}

// Identities have an order but are not compared for equality here: two are the same when neither
// is less than the other. The folder a must be the same whether it is opened directly, through the
// link in b or by way of "..", while b must differ from it.
TEST(InventoryRealFileSystem, KnowsAFolderByItselfNotByItsName) {
    TempFolder temp;
    fs::create_directory(temp.path() / "a");
    fs::create_directory(temp.path() / "b");
    fs::create_directory_symlink(temp.path() / "a", temp.path() / "b" / "to-a");
    RealFileSystem files;
    const auto a = IdentityOf(files, temp.path() / "a");
    const auto viaLink = IdentityOf(files, temp.path() / "b" / "to-a");
    const auto viaDots = IdentityOf(files, temp.path() / "b" / ".." / "a");
    const auto b = IdentityOf(files, temp.path() / "b");
    EXPECT_FALSE(a < viaLink || viaLink < a);
    EXPECT_FALSE(a < viaDots || viaDots < a);
    EXPECT_TRUE(a < b || b < a);
}

// Neither real/same nor alias/same exists, so they can be matched only by the folder each lies in,
// found through the link, and by the last part of the name. For files that exist a link to the
// file itself counts as well, as with link.html. Letter case makes a different name, and a folder
// that is missing gives a plain "not the same".
TEST(InventoryRealFileSystem, KnowsOneOutputUnderTwoSpellingsWhetherItExistsOrNot) {
    TempFolder temp;
    fs::create_directory(temp.path() / "real");
    fs::create_directory_symlink(temp.path() / "real", temp.path() / "alias");
    temp.Write("real/old.csv", "old");
    fs::create_symlink(temp.path() / "real" / "old.csv", temp.path() / "real" / "link.html");
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"real/same", "alias/same", true},       {"real/same", "real/../alias/./same", true},
        {"real/old.csv", "alias/old.csv", true}, {"real/old.csv", "real/link.html", true},
        {"real/same", "real/other", false},      {"real/same", "real/Same", false},
        {"real/same", "gone/same", false},       {"real/old.csv", "real/new.csv", false},
    };
    RealFileSystem files;
    for (const auto& c : cases) {
        EXPECT_EQ(files.SameOutput(temp.path() / c.a, temp.path() / c.b), c.same) << c.a << " " << c.b;
    }
}

// The text is copied into the function, so the writer stays good after the string it was made from
// is gone.
std::function<void(std::ostream&)> Text(const std::string& text) {
    return [text](std::ostream& out) { out << text; };
}

// The first new text is shorter than the old one, so writing over the old file in place without
// cutting it would leave a tail behind. The big one is 3 MiB and 17 bytes, so its end does not
// fall on a round block and the last partial piece must reach the disk too.
TEST(InventoryRealFileSystem, ReplacesAFileWholeAndLeavesNothingBeside) {
    TempFolder temp;
    temp.Write("table.csv", "old table that is longer than the new one");
    RealFileSystem files;
    EXPECT_TRUE(files.ReplaceWhole(temp.path() / "table.csv", Text("new")).ok());
    EXPECT_EQ(temp.Read("table.csv"), "new");
    EXPECT_TRUE(files.ReplaceWhole(temp.path() / "page.html", Text("<p>")).ok());
    const std::string big(3 * 1024 * 1024 + 17, 'x');
    EXPECT_TRUE(files.ReplaceWhole(temp.path() / "big.html", Text(big)).ok());
    EXPECT_EQ(temp.Read("big.html"), big);
    // The longest name the folder takes: the temporary's name is shorter.
    const std::string longest(pathconf(temp.path().c_str(), _PC_NAME_MAX), 'n');
    // A temporary named after its output with something added would be too long for the folder
    // here, and creating it would fail.
    EXPECT_TRUE(files.ReplaceWhole(temp.path() / longest, Text("long")).ok());
    EXPECT_EQ(temp.Read(longest), "long");
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"big.html", longest, "page.html", "table.csv"}));
}

// The replacing is made to fail at three points: where the target turns out to be a folder, where
// there is no folder to create the temporary in, and in the middle of the writing. After all three
// the folder must hold the same two names with their old contents.
TEST(InventoryRealFileSystem, AFailedReplaceLeavesWhatWasThere) {
    TempFolder temp;
    fs::create_directory(temp.path() / "table.csv");
    temp.Write("table.csv/inside", "kept");
    temp.Write("page.html", "old page");
    RealFileSystem files;
    const auto intoFolder = files.ReplaceWhole(temp.path() / "table.csv", Text("new"));
    ASSERT_FALSE(intoFolder.ok());
    // The error names the file the caller asked for, not the temporary.
    EXPECT_EQ(intoFolder.error().path, temp.path() / "table.csv");
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // reason begins and leaves the system's own words after it open.
    EXPECT_EQ(Reason(intoFolder.error()).rfind("cannot replace: ", 0), 0u) << Reason(intoFolder.error());
    const auto nowhere = files.ReplaceWhole(temp.path() / "missing" / "table.csv", Text("new"));
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(Reason(nowhere.error()), "cannot create: No such file or directory");
    // An exception of the writer must come through to the caller as it is, not turned into an
    // error value. By then 1 MiB has been written, so the temporary has to be removed while the
    // exception passes; the list of names below would show it otherwise.
    EXPECT_THROW(static_cast<void>(files.ReplaceWhole(temp.path() / "page.html",
                                                      [](std::ostream& out) {
                                                          out << std::string(1024 * 1024, 'p');
                                                          throw std::runtime_error("out of memory half way");
                                                      })),
                 std::runtime_error);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"page.html", "table.csv"}));
    EXPECT_EQ(temp.Read("table.csv/inside"), "kept");
    EXPECT_EQ(temp.Read("page.html"), "old page");
}

// The pattern is a fixed beginning with its dot, exactly sixteen hex digits in lower case, and
// .tmp. The others each miss it in some way: 15 digits, capitals, another ending, no dot in front,
// 17 digits, or a different form altogether. Taking too much for a temporary could cost a user's
// file when leftovers are removed.
TEST(InventoryRealFileSystem, KnowsItsTemporariesByName) {
    EXPECT_TRUE(inventory::IsTemporaryName(".velmora-inventory-0123456789abcdef.tmp"));
    for (const char* other : {".velmora-inventory-0123456789abcde.tmp", ".velmora-inventory-0123456789ABCDEF.tmp",
                              ".velmora-inventory-0123456789abcdef.txt", "velmora-inventory-0123456789abcdef.tmp",
                              ".velmora-inventory-0123456789abcdef0.tmp", "inventory.csv.tmp123456"}) {
        EXPECT_FALSE(inventory::IsTemporaryName(other)) << other;
    }
}

// What a dead run left is removed; what a live run holds, what only looks
// alike and what a link leads to stay.
TEST(InventoryRealFileSystem, RemovesOnlyTheTemporariesOfDeadRuns) {
    // All five names below fit the pattern, so the name alone does not decide: only the unlocked
    // regular file may go.
    TempFolder temp;
    const std::string dead = ".velmora-inventory-00000000000000d1.tmp";
    const std::string held = ".velmora-inventory-00000000000000a1.tmp";
    const std::string pipe = ".velmora-inventory-00000000000000f1.tmp";
    const std::string link = ".velmora-inventory-00000000000000e1.tmp";
    const std::string folder = ".velmora-inventory-00000000000000c1.tmp";
    temp.Write(dead, "left by a killed run");
    temp.Write(held, "being written");
    temp.Write("other/precious.txt", "not ours");
    temp.Write("inventory.csv.tmp123456", "not of the pattern");
    ASSERT_EQ(mkfifo((temp.path() / pipe).c_str(), 0600), 0);
    fs::create_symlink(temp.path() / "other" / "precious.txt", temp.path() / link);
    fs::create_directory(temp.path() / folder);
    // The lock stands for a run that is still writing. It belongs to this opening of the file, so
    // the child, which would open the file anew, meets it as a stranger would.
    const int holder = open((temp.path() / held).c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // Runs in a child with a time limit, since opening the pipe or waiting for the lock could
    // block.
    const auto written = WithinSeconds(10, [&] {
        RealFileSystem files;
        return files.ReplaceWhole(temp.path() / "inventory.csv", Text("table")).ok() ? "ok" : "failed";
    });
    close(holder);
    EXPECT_EQ(written.value_or("hung"), "ok");
    // Only the dead run's file is missing. The link itself stays as well, and so does the file it
    // leads to.
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{held, folder, link, pipe, "inventory.csv",
                                                            "inventory.csv.tmp123456", "other"}));
    EXPECT_EQ(temp.Read("other/precious.txt"), "not ours");
}

// Runs killed at random points while writing: the output is the old one or
// the new one whole, and the next run leaves no temporary behind.
TEST(InventoryRealFileSystem, KilledRunsLeaveNoTemporaryForGood) {
    TempFolder temp;
    const fs::path output = temp.Write("inventory.csv", "old");
    const std::string table(4 * 1024 * 1024, 't');
    // The fixed seed gives the same delays on every run of the test; where in the writing the kill
    // lands still depends on the machine.
    std::mt19937 random(17);
    for (int run = 0; run < 25; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            RealFileSystem files;
            // Ends the child on the spot. If it went on instead, it would run the rest of the loop
            // as a second test and clear away the folder the parent still uses.
            _exit(files.ReplaceWhole(output, Text(table)).ok() ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        // Waits up to 30000 microseconds, so a kill may come before the writing, during it or
        // after it.
        usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        kill(child, SIGKILL);
        // Until it is waited for, a child that has already ended keeps its process number, so the
        // kill above can't hit another process. After the wait nothing writes any more, and the
        // file can be read.
        waitpid(child, nullptr, 0);
        const std::string now = temp.Read("inventory.csv");
        ASSERT_TRUE(now == "old" || now == table) << now.size() << " bytes after run " << run;
    }
    RealFileSystem files;
    // One run left to finish must clear whatever the killed ones left in the folder.
    ASSERT_TRUE(files.ReplaceWhole(output, Text("last")).ok());
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"inventory.csv"}));
}

}  // namespace
