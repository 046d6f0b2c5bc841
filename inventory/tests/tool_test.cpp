/*
 * Runs the whole tool on prepared reports and checks its exit status, its messages and the files
 * it writes. Most tests put reports into a FakeFileSystem and go through RunWith; those that
 * depend on links, pipes, odd file names or system errors use a TempFolder with the real file
 * system. CSV output is read back by CsvRows into cells keyed by header, so that a test can check
 * one column at a time. Runs that might block go through RunWithin, which puts them in a child
 * process with a time limit. In these tests status 0 means that nothing was skipped, 1 that
 * something was, and 2 a usage error or an output that could not be written.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "fake_file_system.h"
#include "inventory/cli/options.h"
#include "inventory/cli/tool.h"
#include "inventory/output/page/page_names.h"
#include "inventory/system/real_file_system.h"
#include "page_data.h"
#include "report_lines.h"
#include "temp_folder.h"
#include "time_limit.h"
#include "tool_run.h"
#include "support/cp1251.h"
#include "texts/literals.h"

namespace {

using inventory::testing::FakeFileSystem;
using inventory::testing::TempFolder;
using inventory::testing::TypicalLines;
using inventory::testing::TypicalReport;

using inventory::testing::Outcome;

// The language is left at the host's default, which the expected texts take to be English. Several
// threads are the default here, so ordinary tests also cover concurrent reading; a test that needs
// a fixed order of progress steps passes 1.
Outcome RunWith(inventory::FileSystem& files, const std::vector<std::string>& arguments, bool terminal = false,
                unsigned threads = 4) {
    inventory::Host host = inventory::testing::TestHost();
    host.threads = threads;
    return inventory::testing::RunTool(files, arguments, host, terminal);
}

// Only the name differs from the typical report, so two calls with the same name give identical
// reports, which the tool takes for copies of one another.
std::string ReportOf(const std::string& computer) {
    std::vector<std::string> lines = TypicalLines();
    lines[2] = texts::kReportComputer + computer;
    return inventory::testing::Joined(lines);
}

// A report of the computer written on the date, with the memory and disk given.
std::string DatedReport(const std::string& computer, const std::string& date, const std::string& memoryMB = "512",
                        const std::string& diskGB = "120") {
    // All values go in as raw text. That lets tests give dates in several notations or none at all
    // ("someday"), and numbers as long as eighteen digits.
    std::vector<std::string> lines = TypicalLines();
    lines[0] = texts::kReportDateHeading + date;
    lines[2] = texts::kReportComputer + computer;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    lines[8] = texts::kReportDisks + diskGB + texts::kGigabytes;
    return inventory::testing::Joined(lines);
}

// The CSV's rows below the header, each as its cells by column header.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
    // Starts with one row holding one empty cell, so that table.back().back() exists before the
    // first character is read.
    std::vector<std::vector<std::string>> table(1, std::vector<std::string>(1));
    bool quoted = false;
    // Skips a UTF-8 byte order mark. Searching backwards from index 2 gives 2 exactly when the
    // third byte is BF; otherwise reading starts at 0. Left in, the mark would become part of the
    // first header, and looking up "Computer" would fail.
    for (std::size_t i = csv.rfind('\xBF', 2) == 2 ? 3 : 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // Two quotes inside a quoted cell stand for one. This must be tried before the toggle
        // below, which would take them as an end and a new start: "a""b" has to give a"b, not ab.
        if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
            table.back().back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            // Only a comma splits cells, so this reader suits English output without --cp1251; the
            // semicolon files would come out as one cell a row.
            table.back().emplace_back();
        } else if (!quoted && c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            // A new row is begun only when text follows the line end. Otherwise the CRLF that
            // closes the file would add a row with one empty cell, and counts of rows would be one
            // too high.
            if (i + 1 < csv.size()) table.emplace_back(1);
        } else {
            // Everything else belongs to the cell, including commas and line ends between quotes.
            table.back().back() += c;
        }
    }
    std::vector<std::map<std::string, std::string>> rows;
    // Row 0 holds the headers. Cells beyond the last header are dropped, and a row that is too
    // short simply lacks the keys of its missing cells.
    for (std::size_t r = 1; r < table.size(); ++r) {
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < table[0].size() && c < table[r].size(); ++c) row[table[0][c]] = table[r][c];
        rows.push_back(row);
    }
    return rows;
}

// Naming the CSV also keeps the default pair of files from being written. The outcome is copied
// before the file is looked up, so a caller can check the status and messages even when no table
// was written and the result is empty.
std::vector<std::map<std::string, std::string>> TableOf(FakeFileSystem& files, std::vector<std::string> arguments,
                                                        Outcome* outcome = nullptr) {
    arguments.insert(arguments.begin(), {"--csv", "t.csv"});
    const Outcome run = RunWith(files, arguments);
    if (outcome != nullptr) *outcome = run;
    const auto csv = files.Written("t.csv");
    return csv ? CsvRows(*csv) : std::vector<std::map<std::string, std::string>>{};
}

std::vector<std::string> Column(const std::vector<std::map<std::string, std::string>>& rows, const std::string& name) {
    std::vector<std::string> cells;
    // at() throws when a row has no such column, so a renamed header or a short row fails the test
    // instead of passing as an empty cell.
    for (const auto& row : rows) cells.push_back(row.at(name));
    return cells;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Moves on by one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(InventoryTool, AnswersEachCommandLine) {
    // out and err are looked for anywhere in the text, so a case can give just the telling words.
    // An option takes the next argument as its value even when that is the folder: "--stale share"
    // is refused because "share" is no number. A date must also exist in the calendar, so
    // 2026-02-30 is refused like one in the wrong notation.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--help"}, 0, "Usage: velmora-inventory [options] FOLDER|REPORT...", ""},
        {{"-h", "share"}, 0, "--cp1251", ""},
        {{"--version"}, 0, "velmora-inventory 2.3.0.0\nCopyright (C) 2026 Velmora\n", ""},
        {{}, 2, "", "velmora-inventory: no folder of reports given\nTry 'velmora-inventory --help'.\n"},
        {{"--bogus", "share"}, 2, "", "unknown option --bogus"},
        {{"share", "--csv"}, 2, "", "--csv needs a file name"},
        {{"--html=", "share"}, 2, "", "--html needs a file name"},
        {{"share", "nowhere"}, 2, "", "velmora-inventory: nowhere: no such folder or file\n"},
        {{"--csv", "x", "--html", "./x", "share"}, 2, "", "velmora-inventory: --csv and --html name the same file\n"},
        {{"--as-of", "31.12.2026", "share"}, 2, "", "--as-of needs a date YYYY-MM-DD"},
        {{"--as-of=2026-02-30", "share"}, 2, "", "--as-of needs a date YYYY-MM-DD"},
        {{"--stale", "-5", "share"}, 2, "", "--stale needs a number of days"},
        {{"--stale", "share"}, 2, "", "--stale needs a number of days, not \"share\""},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.AddFile("share/PC1.txt", TypicalReport());
        const Outcome run = RunWith(files, c.arguments);
        // The case without arguments has no first element to name in the trace.
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // A usage error must leave nothing behind, neither the default CSV nor the "x" that two
        // options name in one of the cases.
        if (c.status == 2) {
            EXPECT_FALSE(files.Written("inventory.csv"));
            EXPECT_FALSE(files.Written("x"));
        }
    }
}

// On Windows an output named like a device would be made, through the long
// form of its path, as a file that most programs there can neither open nor
// delete.
TEST(InventoryTool, AnOutputNamedLikeADeviceIsAUsageErrorWhereTheSystemReservesTheName) {
    // The cases fix what counts as a device name: the last part of the path, up to its first dot,
    // without trailing spaces and in any letter case. So "nul.txt.csv" means NUL and "Com\xC2\xB9
    // .csv" means COM with a superscript one, while "null.csv" and a folder called NUL are
    // allowed. On a system that doesn't reserve the names they are ordinary files.
    const struct {
        bool reservesDeviceNames;
        std::vector<std::string> arguments;
        const char* message;  // none: the run writes the files named
        std::vector<std::string> written;
    } cases[] = {
        {true, {"--csv", "NUL", "share"}, "--csv: \"NUL\" means the device NUL in Windows, not a file", {}},
        {true,
         {"--csv", "t.csv", "--html", "E:\\out\\lpt1.html", "share"},
         "--html: \"E:\\out\\lpt1.html\" means the device LPT1 in Windows, not a file",
         {}},
        {true,
         {"--changes=con.csv", "share"},
         "--changes: \"con.csv\" means the device CON in Windows, not a file",
         {}},
        {true,
         {"--lang", "ru", "--csv", "Com\xC2\xB9 .csv", "share"},
         "--csv: \"Com\xC2\xB9 .csv\" в Windows означает устройство COM\xC2\xB9, а не файл",
         {}},
        {true,
         {"--csv", "nul.txt.csv", "share"},
         "--csv: \"nul.txt.csv\" means the device NUL in Windows, not a file",
         {}},
        {true, {"--csv", "null.csv", "--html", "NUL/page.html", "share"}, nullptr, {"null.csv", "NUL/page.html"}},
        {false, {"--csv", "nul.csv", "--html", "CON", "share"}, nullptr, {"nul.csv", "CON"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        FakeFileSystem files;
        files.AddFile("share/PC1.txt", TypicalReport());
        // The host is built here because RunWith has no parameter for reserved device names.
        inventory::Host host = inventory::testing::TestHost();
        host.reservesDeviceNames = c.reservesDeviceNames;
        const Outcome run = inventory::testing::RunTool(files, c.arguments, host);
        if (c.message != nullptr) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "velmora-inventory: " + std::string(c.message));
            // Exactly two lines: the message and the hint about --help. The hint is matched from
            // the space before the quoted command, since the word ahead of it depends on the
            // language.
            EXPECT_EQ(CountOf(run.err, "\n"), 2u) << run.err;
            EXPECT_NE(run.err.find(" 'velmora-inventory --help'.\n"), std::string::npos) << run.err;
            EXPECT_EQ(files.ReadCount(), 0u) << "refused before any report is read";
        } else {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
        }
        // Asks for every argument as if it were an output name, options and the folder included.
        // Just those listed in written may exist, so a refused run must not have written its
        // other, acceptable output either, such as "t.csv".
        for (const std::string& argument : c.arguments) {
            const bool named = std::find(c.written.begin(), c.written.end(), argument) != c.written.end();
            EXPECT_EQ(files.Written(argument).has_value(), named) << argument;
        }
    }
}

TEST(InventoryTool, WritesBothFilesUnlessOneIsNamed) {
    // Naming one output replaces the default pair rather than adding to it. After "--" an argument
    // that starts with a dash is a folder, not an option.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> written;
        std::vector<std::string> notWritten;
    } cases[] = {
        {{"share"}, {"inventory.csv", "inventory.html"}, {}},
        {{"--csv", "t.csv", "share"}, {"t.csv"}, {"inventory.csv", "inventory.html"}},
        {{"--html=p.html", "share"}, {"p.html"}, {"inventory.csv", "inventory.html"}},
        {{"--", "-odd"}, {"inventory.csv", "inventory.html"}, {}},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.AddFile("share/PC1.txt", TypicalReport());
        files.AddFile("-odd/PC1.txt", TypicalReport());
        EXPECT_EQ(RunWith(files, c.arguments).status, 0) << c.arguments[0];
        for (const auto& name : c.written) EXPECT_TRUE(files.Written(name)) << name;
        for (const auto& name : c.notWritten) EXPECT_FALSE(files.Written(name)) << name;
    }
}

TEST(InventoryTool, Windows1251OptionChangesTheCsvOnly) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", TypicalReport());
    ASSERT_EQ(RunWith(files, {"--cp1251", "share"}).status, 0);
    // The option also switches the separator to ";" although the language is English, and leaves
    // out the byte order mark: the nine characters of the first header and its separator stand at
    // the very start. The page stays UTF-8.
    EXPECT_EQ(files.Written("inventory.csv")->substr(0, 9), "Computer;");
    EXPECT_NE(files.Written("inventory.html")->find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(InventoryTool, ListsWhatItSkippedAndStillWritesTheTable) {
    TempFolder temp;
    temp.Write("share/PC1_inv.txt", ReportOf("PC1"));
    temp.Write("share/PC2_inv.txt", ReportOf("PC2"));
    // The first 60 bytes hold two of the ten lines, so this is told as a truncated report, while
    // readme.txt, which has nothing of a report, gets a reason of its own.
    temp.Write("share/PC3_inv.txt", TypicalReport().substr(0, 60));
    temp.Write("share/readme.txt", "Reports go here.");
    inventory::RealFileSystem files;
    const std::string share = (temp.path() / "share").string();
    const std::string csv = (temp.path() / "out.csv").string();
    const std::string html = (temp.path() / "out.html").string();
    const Outcome run = RunWith(files, {"--csv", csv, "--html", html, share});
    EXPECT_EQ(run.status, 1);
    // The messages come in the order of the paths, whichever thread met the trouble first.
    EXPECT_EQ(run.err, "velmora-inventory: " + share + "/PC3_inv.txt: skipped: truncated report: 2 of 10 lines\n" +
                           "velmora-inventory: " + share + "/readme.txt: skipped: not a report\n");
    EXPECT_EQ(run.out, "2 reports read, 2 skipped\n");
    // One line end for the header and one for each of the two computers.
    EXPECT_EQ(CountOf(temp.Read("out.csv"), "\r\n"), 3u);
    EXPECT_EQ(inventory::testing::PageTableOf(temp.Read("out.html")).Column("computer"),
              (std::vector<std::string>{"PC1", "PC2"}));
    // The share and the two outputs are the three entries; a temporary file left over from writing
    // would make a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 3);
}

TEST(InventoryTool, AnOutputThatCantBeWrittenEndsInStatusTwo) {
    TempFolder temp;
    temp.Write("share/PC1_inv.txt", ReportOf("PC1"));
    inventory::RealFileSystem files;
    // The folder "missing" is never made, so creating the CSV fails in the system itself.
    const std::string csv = (temp.path() / "missing" / "out.csv").string();
    const std::string html = (temp.path() / "out.html").string();
    const Outcome run = RunWith(files, {"--csv", csv, "--html", html, (temp.path() / "share").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("velmora-inventory: " + csv + ": not written: cannot create"), std::string::npos) << run.err;
    // One output that can't be written doesn't hold back the other: the page is still complete.
    EXPECT_EQ(inventory::testing::PageTableOf(temp.Read("out.html")).Column("computer"),
              std::vector<std::string>{"PC1"});
}

TEST(InventoryTool, ShowsProgressOnlyOnATerminal) {
    FakeFileSystem files;
    // At 1200 reports the progress passes two steps of 500 and ends on a count that is not a
    // multiple of it, so both the steps and the final line are seen.
    for (int i = 0; i < 1200; ++i) files.AddFile("share/PC" + std::to_string(i) + ".txt", ReportOf("PC"));
    EXPECT_EQ(RunWith(files, {"share"}).err, "");

    const std::string last = "Reading reports: 1200 of 1200";
    // After the last count the line is overwritten with as many spaces, and the cursor goes back
    // to its start, so whatever is printed next begins on an empty line.
    const std::string end = "\r" + last + "\r" + std::string(last.size(), ' ') + "\r";
    // With one thread the steps come in a known order, so the whole text can be compared.
    EXPECT_EQ(RunWith(files, {"share"}, true, 1).err,
              "\rReading reports: 500 of 1200\rReading reports: 1000 of 1200" + end);
    // On several threads the steps come as they are reached, and the last one
    // and its blanking end the line.
    const std::string many = RunWith(files, {"share"}, true, 8).err;
    // Must hold before the next line: with a shorter text the subtraction would wrap around and
    // substr would throw.
    ASSERT_GE(many.size(), end.size());
    EXPECT_EQ(many.substr(many.size() - end.size()), end);
}

TEST(InventoryTool, SmallFoldersShowNoProgress) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", ReportOf("PC1"));
    // The terminal flag is set, as in the test above, but a single report is too few for progress
    // to appear.
    EXPECT_EQ(RunWith(files, {"share"}, true).err, "");
}

TEST(InventoryTool, GivesOneRowPerComputerFromItsNewestReport) {
    FakeFileSystem files;
    files.AddFile("inv/2026-06/PC00005_inv.txt", DatedReport("PC00005", "06.06.2026 10:00:00", "2052", "160"));
    files.AddFile("inv/old/PC00005_inv.txt", DatedReport("PC00005", "01.03.2025", "256", "80"));
    files.AddFile("inv/old/copy of PC00005_inv.txt", DatedReport("PC00005", "01.03.2025", "256", "80"));
    files.AddFile("inv/2026-06/PC00005_inv (2).txt", DatedReport("PC00005", "06.06.2026 10:00:00", "2052", "160"));
    // The computer's name is in Windows-1251 inside the report, as Cp1251 makes it, and comes out
    // as UTF-8 in the table. This report and the next are of one computer, as letter case doesn't
    // tell names apart, in Cyrillic either; a space does, so "PC 1" and "PC1" stay two.
    files.AddFile("inv/2026-06/ёлка_inv.txt", DatedReport(testing_support::Cp1251("ёлка"), "12/31/2026 7:05:41 AM"));
    files.AddFile("inv/2025/ЁЛКА_inv.txt", DatedReport(testing_support::Cp1251("ЁЛКА"), "2025-12-31"));
    files.AddFile("inv/2026-06/PC 1_inv.txt", DatedReport("PC 1", "01.01.2026"));
    files.AddFile("inv/2026-06/PC1_inv.txt", DatedReport("PC1", "01.01.2026"));
    Outcome run;
    const auto rows = TableOf(files, {"-r", "inv"}, &run);
    EXPECT_EQ(run.status, 0) << run.err;
    // Every file read is counted here, copies included, though the table has only four rows.
    EXPECT_EQ(run.out, "8 reports read, 0 skipped\n");
    EXPECT_EQ(Column(rows, "Computer"), (std::vector<std::string>{"PC 1", "PC00005", "PC1", "ёлка"}));
    EXPECT_EQ(Column(rows, "Report date"),
              (std::vector<std::string>{"2026-01-01", "2026-06-06 10:00:00", "2026-01-01", "2026-12-31 07:05:41"}));
    // PC00005 has four files but two different reports, as the copies don't count again.
    EXPECT_EQ(Column(rows, "Reports"), (std::vector<std::string>{"1", "2", "1", "2"}));
    EXPECT_EQ(Column(rows, "First seen"),
              (std::vector<std::string>{"2026-01-01", "2025-03-01", "2026-01-01", "2025-12-31"}));
    // Told from the older report to the newer: PC00005 went from 256 and 80 to 2052 and 160. A
    // name that changed only its letter case still counts as a change.
    EXPECT_EQ(Column(rows, "Changed"),
              (std::vector<std::string>{"", "memory 256 → 2052; disk 80 → 160", "", "computer ЁЛКА → ёлка"}));
    EXPECT_EQ(Column(rows, "Memory MB"), (std::vector<std::string>{"512", "2052", "512", "512"}));
    EXPECT_EQ(Column(rows, "File"), (std::vector<std::string>{"2026-06/PC 1_inv.txt", "2026-06/PC00005_inv.txt",
                                                              "2026-06/PC1_inv.txt", "2026-06/ёлка_inv.txt"}));
}

TEST(InventoryTool, OfEqualDatesTheReportWhosePathComesLaterSpeaks) {
    // One thread and several must agree: which report speaks may not depend on the order in which
    // reading ends.
    for (unsigned threads : {1u, 4u}) {
        FakeFileSystem files;
        files.AddFile("inv/a/PC1.txt", DatedReport("PC1", "01.02.2026", "100"));
        files.AddFile("inv/b/PC1.txt", DatedReport("PC1", "01.02.2026", "200"));
        files.AddFile("inv/c/PC1.txt", DatedReport("PC1", "01.02.2026", "100"));  // a copy of a's
        // A report without a readable date counts as older than any dated one. So PC2's order is c
        // (100), d (200), b (300): the one from 2020 speaks although its path comes first, and the
        // last change is 200 to 300.
        files.AddFile("inv/c/PC2.txt", DatedReport("PC2", "someday", "100"));
        files.AddFile("inv/d/PC2.txt", DatedReport("PC2", "later", "200"));
        files.AddFile("inv/b/PC2.txt", DatedReport("PC2", "01.01.2020", "300"));
        const Outcome run = RunWith(files, {"--csv", "t.csv", "-r", "inv"}, false, threads);
        const auto rows = CsvRows(*files.Written("t.csv"));
        EXPECT_EQ(Column(rows, "Memory MB"), (std::vector<std::string>{"200", "300"})) << threads;
        EXPECT_EQ(Column(rows, "File"), (std::vector<std::string>{"b/PC1.txt", "b/PC2.txt"})) << threads;
        EXPECT_EQ(Column(rows, "Reports"), (std::vector<std::string>{"2", "3"})) << threads;
        // A copy met after a newer report changes nothing; of two undated
        // reports the later path is the newer.
        EXPECT_EQ(Column(rows, "Changed"), (std::vector<std::string>{"memory 100 → 200", "memory 200 → 300"}))
            << threads;
        // Warnings are told in path order too, c before d, also when several threads read.
        EXPECT_LT(run.err.find("inv/c/PC2.txt: warning"), run.err.find("inv/d/PC2.txt: warning")) << run.err;
    }
}

// A share with copies, equal dates, names in two cases, undated and broken
// reports, read in an order of the threads' making (the fake lists a
// folder backwards, three entries at a time).
void AddMixedShare(FakeFileSystem& files) {
    // There are 700 computers, and a path repeats only after 7,700 steps (700 times 11), so all
    // 3000 files are distinct. As 700 divides by 2, 4, 5 and 7, the dated reports of one computer
    // are copies of each other: i = 1, 701 and 1401 all give pc1 on 2 January with 512 MB, in
    // files of different names.
    for (int i = 0; i < 3000; ++i) {
        const std::string computer = (i % 2 ? "pc" : "PC") + std::to_string(i % 700);
        const std::string day = std::to_string(1 + i % 5) + ".01.2026";
        const std::string folder = "inv/" + std::to_string(i % 7) + (i % 3 ? "/deep/" : "/");
        const std::string name = folder + "PC" + std::to_string(i % 700) + "_" + std::to_string(i % 11) + ".txt";
        // The broken files are chosen first, so an index that meets both conditions is broken, not
        // undated. The dated ones get 256, 512, 1024 or 2048 MB.
        files.AddFile(name, i % 97 == 5   ? "broken"
                            : i % 89 == 3 ? DatedReport(computer, "not a date", std::to_string(i % 4))
                                          : DatedReport(computer, day, std::to_string(256 << (i % 4))));
    }
}

TEST(InventoryTool, AnyNumberOfThreadsWritesTheSameFiles) {
    std::vector<Outcome> runs;
    std::vector<std::string> outputs;
    for (unsigned threads : {1u, 3u, 8u}) {
        FakeFileSystem files;
        AddMixedShare(files);
        runs.push_back(
            RunWith(files, {"--csv", "t.csv", "--html", "t.html", "--stale", "3", "-r", "inv"}, false, threads));
        // CSV and page are kept as one string, so that a single comparison covers both; the CSV is
        // cut off again at "<!DOCTYPE" below.
        outputs.push_back(*files.Written("t.csv") + *files.Written("t.html"));
    }
    // The broken files are skipped, hence 1 and not 0. Each of the 700 computers still has a
    // readable report and so a row.
    EXPECT_EQ(runs[0].status, 1);
    EXPECT_EQ(CsvRows(outputs[0].substr(0, outputs[0].find("<!DOCTYPE"))).size(), 700u);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].status, runs[0].status);
        EXPECT_EQ(runs[i].out, runs[0].out);
        EXPECT_EQ(runs[i].err, runs[0].err);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both files in full when they
        // differ.
        EXPECT_TRUE(outputs[i] == outputs[0]) << "run " << i << " wrote other files";
    }
}

TEST(InventoryTool, CountsEachComputerOnceInTheTotals) {
    FakeFileSystem files;
    files.AddFile("inv/a/PC1_inv.txt", DatedReport("PC1", "01.01.2026", "1000", "10"));
    files.AddFile("inv/b/PC1_inv.txt", DatedReport("PC1", "01.02.2026", "2000", "20"));
    files.AddFile("inv/b/PC2_inv.txt", DatedReport("PC2", "01.02.2026", "24", "2"));
    ASSERT_EQ(RunWith(files, {"--html", "p.html", "-r", "inv"}).status, 0);
    // PC1's older report must not be added in: memory is 2000 + 24 = 2,024 and disk 20 + 2 = 22.
    // Counting every file would give 3,024 and 32.
    const std::string page = *files.Written("p.html");
    EXPECT_NE(page.find(std::string("<b id=\"") + inventory::page::kTotalComputersId + "\">2</b>"), std::string::npos);
    EXPECT_NE(page.find(std::string("<b id=\"") + inventory::page::kTotalMemoryId + "\">2,024</b>"), std::string::npos);
    EXPECT_NE(page.find(std::string("<b id=\"") + inventory::page::kTotalDiskId + "\">22</b>"), std::string::npos);
}

TEST(InventoryTool, TotalsDoNotWrapAround) {
    FakeFileSystem files;
    // Each value fits in 64 bits, but the sum of 22 does not: it is about 2.2 * 10^19, and an
    // unsigned 64-bit number ends near 1.84 * 10^19. A plain sum would wrap to a smaller number.
    for (int i = 0; i < 22; ++i) {
        const std::string name = "PC" + std::to_string(i);
        files.AddFile("inv/" + name + ".txt", DatedReport(name, "01.01.2026", "999999999999999999", "1"));
    }
    ASSERT_EQ(RunWith(files, {"--html", "p.html", "inv"}).status, 0);
    // 22 * (10^18 - 1), worked out by hand.
    EXPECT_NE(files.Written("p.html")->find(std::string("<b id=\"") + inventory::page::kTotalMemoryId +
                                            "\">21,999,999,999,999,999,978</b>"),
              std::string::npos);
}

TEST(InventoryTool, AllKeepsOneRowPerReportFile) {
    FakeFileSystem files;
    files.AddFile("inv/a/PC1_inv.txt", DatedReport("PC1", "01.01.2026"));
    files.AddFile("inv/b/PC1_inv.txt", DatedReport("PC1", "01.02.2026"));
    files.AddFile("inv/b/copy.txt", DatedReport("PC1", "01.02.2026"));
    // With --all copies are kept as rows of their own, in path order within the computer, and the
    // count of reports stays blank because a row stands for one file.
    const auto rows = TableOf(files, {"--all", "-r", "inv"});
    EXPECT_EQ(Column(rows, "File"), (std::vector<std::string>{"a/PC1_inv.txt", "b/PC1_inv.txt", "b/copy.txt"}));
    EXPECT_EQ(Column(rows, "Reports"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Column(rows, "Report date"), (std::vector<std::string>{"2026-01-01", "2026-02-01", "2026-02-01"}));
}

TEST(InventoryTool, TellsTheAgeOfEachComputerAndWhichAreStale) {
    FakeFileSystem files;
    // One second before midnight, to show that days are counted by date and not by hours: to 10
    // January 2027 it is 10 days, though little more than nine have passed.
    files.AddFile("inv/PC1.txt", DatedReport("PC1", "31.12.2026 23:59:59"));
    files.AddFile("inv/PC2.txt", DatedReport("PC2", "01.10.2026"));
    files.AddFile("inv/PC3.txt", DatedReport("PC3", "29.02.2024"));
    files.AddFile("inv/PC4.txt", DatedReport("PC4", "someday"));
    Outcome run;
    auto rows = TableOf(files, {"inv"}, &run);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "velmora-inventory: inv/PC4.txt: warning: report date not understood: \"someday\"\n");
    // Against the host's today, 2027-01-10; days counted by the calendar.
    EXPECT_EQ(Column(rows, "Age, days"), (std::vector<std::string>{"10", "101", "1046", ""}));
    // Without --stale there is no limit to judge by, so the column is blank rather than "no".
    EXPECT_EQ(Column(rows, "Stale"), (std::vector<std::string>{"", "", "", ""}));

    rows = TableOf(files, {"--as-of", "2026-12-31", "--stale", "91", "inv"});
    EXPECT_EQ(Column(rows, "Age, days"), (std::vector<std::string>{"0", "91", "1036", ""}));
    // Stale means older than the limit: PC2 is exactly 91 days old and still "no". PC4 has no date
    // and so no verdict, yet it keeps its row and its count of reports.
    EXPECT_EQ(Column(rows, "Stale"), (std::vector<std::string>{"no", "no", "yes", ""}));
    EXPECT_EQ(Column(rows, "Report date")[3], "");
    EXPECT_EQ(Column(rows, "Reports")[3], "1");
    ASSERT_EQ(RunWith(files, {"--html", "p.html", "--as-of=2026-12-31", "--stale=91", "inv"}).status, 0);
    const std::string page = *files.Written("p.html");
    // The page's rows in the table's order, PC3 alone marked.
    const inventory::testing::PageTable table = inventory::testing::PageTableOf(page);
    EXPECT_EQ(table.Column("computer"), (std::vector<std::string>{"PC1", "PC2", "PC3", "PC4"}));
    EXPECT_EQ(table.stale, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(CountOf(page, std::string("<b id=\"") + inventory::page::kTotalStaleId + "\">1</b>"), 1u);
}

TEST(InventoryTool, ReadsAReportFileGivenByName) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", ReportOf("PC1"));
    files.AddFile("desk/PC2 report.log", ReportOf("PC2"));
    // The rows are sorted by computer, not by the order of the arguments. A file named directly is
    // shown by its own name, one found in a folder by its path below that folder.
    const auto rows = TableOf(files, {"desk/PC2 report.log", "share"});
    EXPECT_EQ(Column(rows, "Computer"), (std::vector<std::string>{"PC1", "PC2"}));
    EXPECT_EQ(Column(rows, "File"), (std::vector<std::string>{"PC1.txt", "PC2 report.log"}));
}

TEST(InventoryTool, AZeroByteFileIsAnEmptyReport) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", ReportOf("PC1"));
    files.AddFile("share/PC2_inv.txt", "");
    const Outcome run = RunWith(files, {"share"});
    EXPECT_EQ(run.status, 1);
    // An empty file has a reason of its own, apart from "not a report".
    EXPECT_EQ(run.err, "velmora-inventory: share/PC2_inv.txt: skipped: empty report\n");
}

TEST(InventoryTool, NoNameOrValueCanForgeAMessageOrDriveTheTerminal) {
    TempFolder temp;
    // Printed as it is, this name would put a made-up summary on a line of its own and then clear
    // the screen.
    temp.Write(std::string("share/PC1\n41 reports read, 0 skipped\x1B[2J.txt"), "junk");
    std::vector<std::string> lines = TypicalLines();
    lines[2] = texts::kReportComputer + std::string("PC\x1B]0;owned\x07");
    temp.Write("share/PC2.txt", inventory::testing::Joined(lines));
    inventory::RealFileSystem files;
    const std::string share = (temp.path() / "share").string();
    const Outcome run =
        RunWith(files, {"--csv", (temp.path() / "t.csv").string(), "--html", (temp.path() / "t.html").string(), share});
    // Control characters are shown as their visible Unicode symbols, so the whole name stays on
    // one line of the message.
    EXPECT_EQ(run.err,
              "velmora-inventory: " + share + "/PC1␊41 reports read, 0 skipped␛[2J.txt: skipped: not a report\n");
    for (const std::string& output : {temp.Read("t.csv"), temp.Read("t.html")}) {
        EXPECT_EQ(output.find('\x1B'), std::string::npos);
        EXPECT_EQ(output.find('\x07'), std::string::npos);
        EXPECT_NE(output.find("PC␛]0;owned␇"), std::string::npos);
    }
}

// The run in a child, so that a hang fails the test: the status, then
// standard error.
std::string RunWithin(int seconds, const std::vector<std::string>& arguments) {
    // The child hands back only this one string, so the status is put on its first line. Files
    // that the run writes go to the real disk, where the parent can read them afterwards. No
    // answer in time gives "hung", which matches none of the expected texts.
    return inventory::testing::WithinSeconds(seconds,
                                             [&] {
                                                 inventory::RealFileSystem files;
                                                 const Outcome run = RunWith(files, arguments);
                                                 return std::to_string(run.status) + "\n" + run.err;
                                             })
        .value_or("hung");
}

TEST(InventoryTool, NoFileInTheShareCanHangTheRunOrBeFollowedOutOfIt) {
    TempFolder temp;
    temp.Write("share/PC1.txt", ReportOf("PC1"));
    temp.Write("elsewhere/PC9.txt", ReportOf("PC9"));
    // Opening a pipe for reading waits until someone opens it for writing, and here nobody does,
    // so a tool that simply opened it would never return.
    ASSERT_EQ(mkfifo((temp.path() / "share/zz.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((temp.path() / "named.txt").c_str(), 0600), 0);
    // One link leads out of the share and one to the pipe inside it. Neither may be followed when
    // found in a folder, even where the target is a good report.
    std::filesystem::create_symlink(temp.path() / "elsewhere/PC9.txt", temp.path() / "share/PC9.txt");
    std::filesystem::create_symlink(temp.path() / "share/zz.txt", temp.path() / "share/to-pipe.txt");
    std::filesystem::create_symlink(temp.path() / "elsewhere/PC9.txt", temp.path() / "chosen.txt");
    const std::string at = temp.path().string() + "/";
    const std::string csv = at + "t.csv";
    // The skipped names come in path order, not in the order of the arguments.
    EXPECT_EQ(RunWithin(20, {"--csv", csv, at + "share", at + "named.txt", at + "chosen.txt"}),
              "1\n"
              "velmora-inventory: " +
                  at +
                  "named.txt: skipped: not a regular file\n"
                  "velmora-inventory: " +
                  at +
                  "share/PC9.txt: skipped: a link, not followed\n"
                  "velmora-inventory: " +
                  at +
                  "share/to-pipe.txt: skipped: a link, not followed\n"
                  "velmora-inventory: " +
                  at + "share/zz.txt: skipped: not a regular file\n");
    // The link named on the command line is read, as its user chose.
    EXPECT_EQ(Column(CsvRows(temp.Read("t.csv")), "File"), (std::vector<std::string>{"PC1.txt", "chosen.txt"}));
}

// One name turned between a report and a pipe, again and again, while the
// tool lists and reads: what the name is when it is opened counts.
TEST(InventoryTool, ANameSwappedForAPipeAfterTheListingCantHangTheRun) {
    TempFolder temp;
    // So many files give the listing and the reading enough time for swaps to fall between them;
    // the swapped name lies in the middle.
    for (int i = 0; i < 3000; ++i) temp.Write("share/PC" + std::to_string(i) + ".txt", ReportOf("PC"));
    const std::filesystem::path name = temp.path() / "share/PC1500.txt";
    const std::filesystem::path report = temp.Write("report", ReportOf("PC"));
    const std::filesystem::path pipe = temp.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A process of its own, so that the runs' children fork from one thread.
    const pid_t swapper = fork();
    if (swapper == 0) {
        // The loop has no end: the child never gets to the assertions below and is stopped by the
        // SIGKILL there.
        for (bool toPipe = true;; toPipe = !toPipe) {
            std::error_code ignored;
            // The new link is made under another name and then renamed over the old one, so the
            // name exists at every moment, as either the report or the pipe. A leftover ".new" is
            // removed first because create_hard_link fails on an existing name. Errors are ignored
            // so that the swapping goes on.
            std::filesystem::remove(name.string() + ".new", ignored);
            std::filesystem::create_hard_link(toPipe ? pipe : report, name.string() + ".new", ignored);
            std::filesystem::rename(name.string() + ".new", name, ignored);
        }
    }
    ASSERT_GT(swapper, 0);
    const std::string at = temp.path().string() + "/";
    for (int run = 0; run < 10; ++run) {
        const std::string outcome = RunWithin(30, {"--csv", at + "t.csv", at + "share"});
        // Either status is right, depending on what the name was when opened: 0 for the report, 1
        // for the pipe. "hung" and 2 fail.
        EXPECT_TRUE(outcome.rfind("0\n", 0) == 0 || outcome.rfind("1\n", 0) == 0) << outcome;
    }
    // The swapper is stopped and waited for while temp still exists, so it can't make new links
    // while the folder is being cleared away.
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
}

TEST(InventoryTool, NoFileNameReachesAnOutputOrTheTerminalRaw) {
    TempFolder temp;
    // The names hold terminal sequences, bytes that are not UTF-8, a right-to-left override that
    // makes a name read differently from what it is, and line ends with a tab.
    temp.Write("share/f2\x1B]0;TITLE\x07\x1B[2J.txt", ReportOf("PC1"));
    temp.Write("share/PC2\xFF\x9B.txt", ReportOf("PC2"));
    temp.Write("share/PC3\u202Etxt.exe.txt", ReportOf("PC3"));
    temp.Write("share/PC4\r\n\t.txt", ReportOf("PC4"));
    temp.Write("share/PC5\u202E\x1B.txt", "no report");
    const std::string at = temp.path().string() + "/";
    const std::string run = RunWithin(20, {"--csv", at + "t.csv", "--html", at + "t.html", at + "share"});
    EXPECT_EQ(run, "1\nvelmora-inventory: " + at + "share/PC5\\u202E␛.txt: skipped: not a report\n");
    std::vector<std::string> files = Column(CsvRows(temp.Read("t.csv")), "File");
    // The rows are in the order of the computers, so the names are sorted here to compare them; in
    // byte order "P" comes before "f".
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (std::vector<std::string>{"PC2��.txt", "PC3\\u202Etxt.exe.txt", "PC4␍␊␉.txt", "f2␛]0;TITLE␇␛[2J.txt"}));
    for (const std::string& output : {temp.Read("t.csv"), temp.Read("t.html"), run}) {
        // Line ends are not looked for, as the outputs have their own. Nor is \x9B alone: it is
        // also the last byte of the visible symbol for escape in UTF-8. \xFF occurs nowhere in
        // valid UTF-8.
        for (const char* raw : {"\x1B", "\x07", "\xFF", "\u202E", "\t"}) {
            EXPECT_EQ(output.find(raw), std::string::npos) << static_cast<int>(raw[0]);
        }
    }
}

TEST(InventoryTool, OneOutputUnderTwoSpellingsIsAUsageErrorBeforeItExists) {
    TempFolder temp;
    temp.Write("share/PC1.txt", ReportOf("PC1"));
    std::filesystem::create_directory(temp.path() / "real");
    std::filesystem::create_directory_symlink(temp.path() / "real", temp.path() / "alias");
    const std::string at = temp.path().string() + "/";
    inventory::RealFileSystem files;
    // Neither path exists yet, so comparing the files themselves isn't possible: the tool has to
    // see that the two folders are one.
    const Outcome run = RunWith(files, {"--csv", at + "real/same", "--html", at + "alias/same", at + "share"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-inventory: --csv and --html name the same file\nTry 'velmora-inventory --help'.\n");
    // The refusal comes before either output is created.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "real"));
}

// A chain of folders deeper than any path can name, made and removed one
// level at a time through descriptors.
class DeepFolders {
public:
    // length is in bytes of path: it starts from the top's own length, and each level adds 201,
    // the name and a slash. Each step works relative to the open parent, because a full path of
    // this length would be refused. Only one descriptor is kept open at a time.
    DeepFolders(const std::filesystem::path& top, std::size_t length) : top_(top) {
        int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
        for (std::size_t made = top.string().size(); fd >= 0 && made < length; made += kLevel.size() + 1) {
            if (mkdirat(fd, kLevel.c_str(), 0700) != 0) break;
            // Counted before the new folder is opened, so the destructor removes it even if
            // opening fails.
            ++levels_;
            const int next = openat(fd, kLevel.c_str(), O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = next;
        }
        if (fd >= 0) close(fd);
    }
    // Removes the deepest folder first, as a folder must be empty to go. Each round walks down
    // from the top to the parent of the last level: with 22 levels that is 21 steps, then 20, and
    // so on. A failure ends the loop, which would otherwise try the same level for ever.
    ~DeepFolders() {
        while (levels_ > 0) {
            int fd = open(top_.c_str(), O_RDONLY | O_DIRECTORY);
            for (std::size_t i = 1; fd >= 0 && i < levels_; ++i) {
                const int next = openat(fd, kLevel.c_str(), O_RDONLY | O_DIRECTORY);
                close(fd);
                fd = next;
            }
            if (fd < 0 || unlinkat(fd, kLevel.c_str(), AT_REMOVEDIR) != 0) break;
            close(fd);
            --levels_;
        }
    }
    std::size_t levels() const { return levels_; }

private:
    // 200 characters stay below the usual limit of 255 for one name, so only the length of the
    // whole path is exceeded.
    const std::string kLevel = std::string(200, 'd');
    std::filesystem::path top_;
    std::size_t levels_ = 0;
};

TEST(InventoryTool, AFolderTooDeepToReachIsListedNotDropped) {
    TempFolder temp;
    temp.Write("share/PC1.txt", ReportOf("PC1"));
    // Declared after temp and so destroyed before it: the chain is gone by the time the temporary
    // folder is cleaned up.
    const DeepFolders deep(temp.path() / "share", 4400);
    // 21 levels make 4,221 bytes, beyond Linux's limit of 4,096 for a path. With fewer the tool
    // might reach the bottom and the test would show nothing.
    ASSERT_GT(deep.levels(), 20u);
    inventory::RealFileSystem files;
    const Outcome run =
        RunWith(files, {"--csv", (temp.path() / "t.csv").string(), "-r", (temp.path() / "share").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(": skipped: cannot list the folder: File name too long\n"), std::string::npos) << run.err;
    // The folder that can't be listed counts as one skipped entry, and the report beside it is
    // still read.
    EXPECT_EQ(run.out, "1 report read, 1 skipped\n");
}

}  // namespace
