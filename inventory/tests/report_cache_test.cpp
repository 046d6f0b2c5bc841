// A second run with --cache reads only what is new or changed, and says and
// writes exactly what a run without it would; a cache it can't trust is
// made anew, and one it can't write costs only the cache.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/cli/tool.h"
#include "inventory/scan/report_cache.h"
#include "report_lines.h"
#include "texts/literals.h"
#include "tool_run.h"

namespace {

using inventory::testing::FakeFileSystem;
using inventory::testing::Outcome;

// Lies beside the outputs and outside share, because a cache inside the folders read is refused.
constexpr char kCache[] = "out/inv.cache";

// Replaces three lines by their position, so it relies on the typical report having its date at 0,
// its computer at 2 and its memory at 7. The memory is given as text, which lets a test choose the
// file's size: "2048" for "1024" keeps it, "10240" makes it one byte longer.
std::string Report(const std::string& computer, const std::string& date, const std::string& memoryMB = "512") {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + date;
    lines[2] = texts::kReportComputer + computer;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    return inventory::testing::Joined(lines);
}

// Two months of two computers, one report beside them, a report cut short (a warning) and one that
// is none (skipped), and a file that is no report.
void MakeShare(FakeFileSystem& files) {
    files.AddFolder("out");
    files.AddFile("share/2026-01/PC1.txt", Report("PC1", "01.01.2026"));
    files.AddFile("share/2026-01/PC2.txt", Report("PC2", "02.01.2026"));
    files.AddFile("share/2026-02/PC1.txt", Report("PC1", "01.02.2026", "1024"));
    files.AddFile("share/2026-02/PC3.txt", inventory::testing::Joined({inventory::testing::TypicalLines()[0]}));
    files.AddFile("share/2026-02/junk.txt", "no report at all");
    files.AddFile("share/notes.doc", "not read");
    files.AddFile("share/PC5.txt", Report("PC5", "05.01.2026"));
    // Known times for two of the files, so that a test can later change a file's size and keep its
    // time, or the other way round.
    files.SetModified("share/2026-01/PC1.txt", 11);
    files.SetModified("share/2026-02/PC1.txt", 12);
}
// The .txt files of MakeShare, with the cut one and the junk among them, since a file must be read
// to find out that it is no report. notes.doc is not read and not counted.
constexpr std::size_t kReportFiles = 6;

// What a run leaves for its user: status, both streams and the three files. The cache is not among
// them, so a run with one can be compared to a run without.
struct Outputs {
    Outcome outcome;
    std::string csv, page, changes;
    bool operator==(const Outputs& other) const {
        return outcome.status == other.outcome.status && outcome.out == other.outcome.out &&
               outcome.err == other.outcome.err && csv == other.csv && page == other.page && changes == other.changes;
    }
};

// googletest calls this to show a failed comparison. The page and the changes are compared but not
// printed, so a difference in them alone shows the same text on both sides.
void PrintTo(const Outputs& run, std::ostream* out) {
    *out << "status " << run.outcome.status << "\nerr:\n" << run.outcome.err << "csv:\n" << run.csv;
}

Outputs RunOver(FakeFileSystem& files, const std::string& language, std::vector<std::string> extra = {},
                const std::string& input = "share") {
    std::vector<std::string> arguments = {"--lang",     language,    "--csv",     "out/t.csv", "--html",
                                          "out/t.html", "--changes", "out/c.csv", input};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Outputs run{inventory::testing::RunTool(files, arguments, inventory::testing::TestHost()), {}, {}, {}};
    // Picked up after the run has ended; "(none)" stands for a file that was not written.
    run.csv = files.Written("out/t.csv").value_or("(none)");
    run.page = files.Written("out/t.html").value_or("(none)");
    run.changes = files.Written("out/c.csv").value_or("(none)");
    return run;
}

// What a run without a cache gives over the share as changed.
Outputs Expected(const std::string& language, const std::function<void(FakeFileSystem&)>& change = {}) {
    // Starts from a new file system each time, so nothing of a cached run can find its way into
    // what is expected.
    FakeFileSystem files;
    MakeShare(files);
    // Without a change the function is empty, and calling an empty std::function throws.
    if (change) change(files);
    return RunOver(files, language);
}

// Files read by a run: the cache itself is one of them.
struct Counted {
    Outputs run;
    std::size_t reads;
};
// The file system counts reads over its whole life and serves several runs in a test, so the reads
// of one run are the difference between before and after.
Counted RunCached(FakeFileSystem& files, const std::string& language, const std::string& input = "share") {
    const std::size_t before = files.ReadCount();
    Outputs run = RunOver(files, language, {"--cache", kCache}, input);
    return {std::move(run), files.ReadCount() - before};
}

class CacheInLanguage : public ::testing::TestWithParam<const char*> {};

// The first run finds no cache, says nothing about it and reads all six files. The second reads
// one file, the cache, and must still give the same messages, so the warnings about the cut report
// and the junk have to come out of the cache as well. Both are held against a run without a cache
// in the same language.
TEST_P(CacheInLanguage, SecondRunReadsNothingUnchangedAndWritesWhatAFullRunWrites) {
    FakeFileSystem files;
    MakeShare(files);
    const Counted first = RunCached(files, GetParam());
    EXPECT_EQ(first.run, Expected(GetParam()));
    EXPECT_EQ(first.reads, kReportFiles);
    ASSERT_TRUE(files.Written(kCache));
    const Counted second = RunCached(files, GetParam());
    EXPECT_EQ(second.run, Expected(GetParam()));
    EXPECT_EQ(second.reads, 1u) << "only the cache itself";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CacheInLanguage, ::testing::Values("en", "ru"));

// Stamps serve to tell whether a cached file has changed; without a cache the listing must not ask
// for them.
TEST(ReportCache, ListsWithoutStampsWhenNoCacheIsUsed) {
    FakeFileSystem files;
    MakeShare(files);
    RunOver(files, "en");
    EXPECT_EQ(files.StampedListings(), 0u);
}

// Each change is seen by the next run, and reads the changed file alone.
TEST(ReportCache, SeesNewChangedAndRemovedReports) {
    // Each change is made between two cached runs, and is also applied to the share of a run
    // without a cache to get the expected outputs.
    const struct {
        const char* name;
        std::function<void(FakeFileSystem&)> change;
        std::size_t reads;  // besides the cache
    } cases[] = {
        {"new", [](FakeFileSystem& f) { f.AddFile("share/2026-02/PC4.txt", Report("PC4", "03.02.2026")); }, 1},
        {"size changed",
         [](FakeFileSystem& f) {
             // One digit more makes the file a byte longer, and the time is put back to the 12 of
             // MakeShare, so the size alone gives the change away.
             f.AddFile("share/2026-02/PC1.txt", Report("PC1", "01.02.2026", "10240"));
             f.SetModified("share/2026-02/PC1.txt", 12);
         },
         1},
        {"time changed, same size",
         [](FakeFileSystem& f) {
             // As many digits as "1024", so the size stays the same and only the time, 13 after
             // 12, tells of the change.
             f.AddFile("share/2026-02/PC1.txt", Report("PC1", "01.02.2026", "2048"));
             f.SetModified("share/2026-02/PC1.txt", 13);
         },
         1},
        {"removed", [](FakeFileSystem& f) { f.Remove("share/2026-01/PC2.txt"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem files;
        MakeShare(files);
        RunCached(files, "en");
        c.change(files);
        const Counted changed = RunCached(files, "en");
        EXPECT_EQ(changed.run, Expected("en", c.change));
        EXPECT_EQ(changed.reads, 1 + c.reads);
        // A third run with nothing changed reads the cache alone, which shows that the second run
        // stored what it had read.
        const Counted again = RunCached(files, "en");
        EXPECT_EQ(again.run, Expected("en", c.change));
        EXPECT_EQ(again.reads, 1u);
    }
}

// The run in the middle, without the file, must write a cache that has forgotten it.
TEST(ReportCache, KeepsNoRemovedReport) {
    FakeFileSystem files;
    MakeShare(files);
    RunCached(files, "en");
    files.Remove("share/2026-01/PC2.txt");
    RunCached(files, "en");
    // Back with the same size and time: the cache no longer has it.
    files.AddFile("share/2026-01/PC2.txt", Report("PC2", "02.01.2026"));
    // The cache and the file that came back; an entry kept from the first run would make this 1.
    EXPECT_EQ(RunCached(files, "en").reads, 2u);
}

// Turning one bit changes the byte whatever it was and keeps the length, so the damage can't be
// told by the size. The position must lie within the bytes.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

// A cache that can't be trusted in every byte is set aside with a message:
// every file is read, the outputs are exact, and the next run uses the new one.
TEST(ReportCache, MakesAnewACacheItCannotTrust) {
    // Each case gets the bytes of a good cache and puts something else in its place. The first
    // five are damaged or no cache at all; the last three are well-formed caches made under other
    // conditions, and their message names the condition.
    const struct {
        const char* name;
        std::function<void(FakeFileSystem&, const std::string& good)> spoil;
        const char* said;
    } cases[] = {
        {"truncated",
         [](FakeFileSystem& f, const std::string& good) { f.AddFile(kCache, good.substr(0, good.size() - 5)); },
         "the cache is damaged; made anew"},
        {"cut inside a record",
         [](FakeFileSystem& f, const std::string& good) { f.AddFile(kCache, good.substr(0, good.size() / 2)); },
         "the cache is damaged; made anew"},
        {"a byte of a report flipped",
         [](FakeFileSystem& f, const std::string& good) { f.AddFile(kCache, Flipped(good, good.size() / 2)); },
         "the cache is damaged; made anew"},
        {"a byte of the checksum flipped",
         [](FakeFileSystem& f, const std::string& good) { f.AddFile(kCache, Flipped(good, good.size() - 1)); },
         "the cache is damaged; made anew"},
        {"no cache at all", [](FakeFileSystem& f, const std::string&) { f.AddFile(kCache, "PC1;2026-01-01\n"); },
         "the cache is damaged; made anew"},
        {"another version",
         [](FakeFileSystem& f, const std::string&) {
             // Written by the real writer, with the same folder and subfolders read, so that the
             // version is what sets it apart. It holds no reports.
             ASSERT_TRUE(inventory::WriteReportCache(f, kCache, {"0.0.1", {"share"}, true}, {}).ok());
         },
         "the cache was made by another version; made anew"},
        {"other folders", [](FakeFileSystem& f, const std::string&) { RunCached(f, "en", "share/2026-01"); },
         "the cache was made for other folders; made anew"},
        {"subfolders not read",
         [](FakeFileSystem& f, const std::string&) {
             // The folder is the same, but a cache made without the subfolders covers other files,
             // so it is turned down with the same message as other folders.
             RunOver(f, "en", {"--cache", kCache, "--no-recursive"});
         },
         "the cache was made for other folders; made anew"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem files;
        MakeShare(files);
        RunCached(files, "en");
        c.spoil(files, *files.Written(kCache));
        const Counted spoiled = RunCached(files, "en");
        Outputs expected = Expected("en");
        // The message about the cache comes ahead of those about the reports; apart from it, the
        // run must match one without a cache.
        expected.outcome.err = "velmora-inventory: out/inv.cache: " + std::string(c.said) + "\n" + expected.outcome.err;
        EXPECT_EQ(spoiled.run, expected);
        // The cache that was turned down counts as one read, and the six files are all read again:
        // 7.
        EXPECT_EQ(spoiled.reads, 1 + kReportFiles);
        const Counted next = RunCached(files, "en");
        EXPECT_EQ(next.run, Expected("en"));
        EXPECT_EQ(next.reads, 1u);
    }
}

// The table is right without the cache: a failed write is told, changes
// nothing else, and leaves the last cache whole for the next run.
TEST(ReportCache, ACacheNotWrittenLeavesTheLastOneWhole) {
    FakeFileSystem files;
    MakeShare(files);
    RunCached(files, "en");
    const std::string last = *files.Written(kCache);
    const auto change = [](FakeFileSystem& f) { f.AddFile("share/2026-02/PC4.txt", Report("PC4", "03.02.2026")); };
    change(files);
    // Set after the first run, so there is a good cache that the failure could spoil.
    files.FailWriting(kCache, "disk full");
    const Counted failed = RunCached(files, "en");
    Outputs expected = Expected("en", change);
    // This message comes last, after those about the reports. The status is expected to be that of
    // a run without a cache, so the failure does not change it.
    expected.outcome.err += "velmora-inventory: out/inv.cache: not written: disk full\n";
    EXPECT_EQ(failed.run, expected);
    EXPECT_EQ(files.Written(kCache), last);
}

// What counts is where a path leads, not how it is spelled: the cases go into the folder directly,
// deeper down, by way of "..", through a link to the folder, and with an input that itself leads
// back up to share.
TEST(ReportCache, RefusesACacheInsideTheFoldersRead) {
    const struct {
        const char* cache;
        const char* input;
    } cases[] = {
        {"share/inv.cache", "share"}, {"share/2026-01/inv.cache", "share"},     {"out/../share/inv.cache", "share"},
        {"link/inv.cache", "share"},  {"share/inv.cache", "share/2026-01/../"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cache);
        FakeFileSystem files;
        MakeShare(files);
        files.AddFolderLink("link", "share");
        const Outputs run = RunOver(files, "en", {"--cache", c.cache}, c.input);
        EXPECT_EQ(run.outcome.status, inventory::kUsageOrOutputError);
        // The message repeats the path as it was given, not the resolved one.
        EXPECT_NE(run.outcome.err.find("--cache " + std::string(c.cache) + " is inside the folder of reports"),
                  std::string::npos)
            << run.outcome.err;
        // The run is refused before anything is written: neither the table nor the cache is there.
        EXPECT_EQ(run.csv, "(none)");
        EXPECT_FALSE(files.Written(c.cache));
    }
}

}  // namespace
