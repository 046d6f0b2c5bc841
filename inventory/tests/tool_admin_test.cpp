// What an administrator meets first: a folder a month read by default, no
// empty table over the last one, the Windows ways of writing options, and
// the decrease check a scheduled task acts on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/cli/tool.h"
#include "report_lines.h"
#include "tool_run.h"
#include "texts/literals.h"

namespace {

using inventory::Host;
using inventory::Language;
using inventory::testing::FakeFileSystem;
using inventory::testing::Outcome;

// Neither text is one a run would produce, so finding it afterwards shows that the file was not
// replaced.
constexpr char kOldTable[] = "the last table";
constexpr char kOldPage[] = "the last page";

// The host is a parameter so that a test can take TestHost, change one property, such as slash
// options or the system folder, and run the same command line under it.
Outcome RunOver(FakeFileSystem& files, const std::vector<std::string>& arguments,
                Host host = inventory::testing::TestHost()) {
    return inventory::testing::RunTool(files, arguments, host);
}

// Builds a report from the typical one by replacing whole lines. The indexes follow the order of
// TypicalLines: a line added or moved there must be followed here, or the wrong heading is
// overwritten. Values are pasted in as given, so a test can also pass a date that is none.
std::string Report(const std::string& computer, const std::string& date, const std::string& memoryMB = "512",
                   const std::string& diskGB = "120", const std::string& clock = "2400") {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + date;
    lines[2] = texts::kReportComputer + computer;
    lines[6] = texts::kReportFrequency + clock + texts::kReportMHz;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    lines[8] = texts::kReportDisks + diskGB + texts::kGigabytes;
    return inventory::testing::Joined(lines);
}

// The outputs a run before this one left.
void AddLastOutputs(FakeFileSystem& files) {
    // The names a run writes to when no option names its files; the tests below look for them
    // again after the run.
    files.AddFile("inventory.csv", kOldTable);
    files.AddFile("inventory.html", kOldPage);
}

TEST(InventoryAdministration, ReadsEveryMonthsFolderUnlessToldNot) {
    FakeFileSystem files;
    // One report lies directly in the folder and two in months below it, so the count in the
    // summary shows how deep the run read: 3 with the subfolders, 1 without.
    files.AddFile("inv/PC0.txt", Report("PC0", "01.11.2026"));
    files.AddFile("inv/2026-11/PC1.txt", Report("PC1", "01.11.2026"));
    files.AddFile("inv/2026-12/PC1.txt", Report("PC1", "01.12.2026", "1024"));
    const struct {
        std::vector<std::string> options;
        const char* summary;
    } cases[] = {
        {{}, "3 reports read, 0 skipped\n"},
        {{"-r"}, "3 reports read, 0 skipped\n"},
        {{"--recursive"}, "3 reports read, 0 skipped\n"},
        {{"--no-recursive"}, "1 report read, 0 skipped\n"},
        {{"--no-recursive", "-r"}, "3 reports read, 0 skipped\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.options;
        // The case's options come first, then what is common to all. With both --no-recursive and
        // -r given, the later one decides, hence 3 reports again.
        arguments.insert(arguments.end(), {"--lang", "en", "--csv", "t.csv", "inv"});
        const Outcome run = RunOver(files, arguments);
        SCOPED_TRACE(c.options.empty() ? "(none)" : c.options.front());
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole of the output is compared, so the summary must be the only thing printed.
        EXPECT_EQ(run.out, c.summary);
    }
}

// A share not mounted, a month's folder not made yet, --no-recursive over a
// folder of months: each leaves the last table as it was and says why.
TEST(InventoryAdministration, ARunThatReadsNoReportLeavesTheLastTable) {
    // Each case builds its own files through a plain function pointer, which works because the
    // lambdas capture nothing. The expected text is only what is particular to the case; the
    // closing line common to all is added in the loop.
    const struct {
        const char* what;
        void (*make)(FakeFileSystem&);
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"an empty folder",
         [](FakeFileSystem& files) { files.AddFolder("inv"); },
         {"inv"},
         "velmora-inventory: inv: the folder is empty (is the share there?)\n"},
        {"months not read",
         [](FakeFileSystem& files) { files.AddFile("inv/2026-12/PC1.txt", Report("PC1", "01.12.2026")); },
         {"--no-recursive", "inv"},
         "velmora-inventory: inv: no report here, but there are subfolders: leave out --no-recursive\n"},
        {"empty months",
         [](FakeFileSystem& files) { files.AddFolder("inv/2026-12"); },
         {"inv"},
         "velmora-inventory: inv: no report found\n"},
        {"no report among the files",
         [](FakeFileSystem& files) { files.AddFile("inv/notes.doc", "minutes"); },
         {"inv"},
         "velmora-inventory: inv: no report found\n"},
        {"every report skipped",
         [](FakeFileSystem& files) { files.AddFile("inv/PC1.txt", "broken"); },
         {"inv"},
         "velmora-inventory: inv/PC1.txt: skipped: not a report\nvelmora-inventory: inv: no report found\n"},
        {"a report named that is none",
         [](FakeFileSystem& files) { files.AddFile("PC1.txt", ""); },
         {"PC1.txt"},
         "velmora-inventory: PC1.txt: skipped: empty report\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        // The old outputs are there before the run, since the point is that they survive it.
        AddLastOutputs(files);
        c.make(files);
        // The changes file is a third output and doesn't exist beforehand, so it shows whether a
        // run without reports creates anything new.
        std::vector<std::string> arguments = {"--lang", "en", "--changes", "c.csv"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = RunOver(files, arguments);
        // A status of its own lets a script tell this from success and from a wrong command line.
        EXPECT_EQ(run.status, inventory::kNoReportRead);
        // Compared whole: first the reason for the folder or file, then the line that says nothing
        // was written.
        EXPECT_EQ(run.err, c.err +
                               "velmora-inventory: no report read: nothing written, the files there were left as "
                               "they were\n");
        EXPECT_EQ(files.Written("inventory.csv"), std::string(kOldTable));
        EXPECT_EQ(files.Written("inventory.html"), std::string(kOldPage));
        EXPECT_FALSE(files.Written("c.csv"));
    }
}

TEST(InventoryAdministration, HelpBySlashOrQuestionMarkWritesNothing) {
    // The first list is spelled out as a vector to give the braces a type; the others follow from
    // it. Help has to win in a bundle such as -rh and also when a folder with a readable report is
    // named.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/?"}, {"-?"}, {"-h"}, {"-rh"}, {"-?", "inv"}, {"/?", "inv"}}) {
        FakeFileSystem files;
        files.AddFile("inv/PC1.txt", Report("PC1", "01.12.2026"));
        const Outcome run = RunOver(files, arguments);
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(run.status, 0);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the output begins with the usage line.
        EXPECT_EQ(run.out.rfind("Usage: velmora-inventory", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
        EXPECT_FALSE(files.Written("inventory.csv"));
        EXPECT_FALSE(files.Written("inventory.html"));
    }
}

TEST(InventoryAdministration, TakesShortOptionsTogetherAndTheWindowsSpelling) {
    // Differs from the test host only in accepting options that begin with a slash. The same
    // /csv:t.csv is an option here and a path that doesn't exist there, which gives status 2.
    Host windows = inventory::testing::TestHost();
    windows.spelling.slashOptions = true;
    // The out and err texts are looked for anywhere in the output, so an empty one places no
    // demand on it. A written name of nullptr means that t.csv must not appear.
    const struct {
        std::vector<std::string> arguments;
        bool onWindows;
        int status;
        const char* written;  // nullptr: none
        const char* out;
        const char* err;
    } cases[] = {
        {{"-V"}, false, 0, nullptr, "velmora-inventory 2.3.0.0\n", ""},
        {{"-rV"}, false, 0, nullptr, "velmora-inventory 2.3.0.0\n", ""},
        {{"-rx", "inv"}, false, 2, nullptr, "", "velmora-inventory: unknown option -x\n"},
        {{"/csv:t.csv", "inv"}, true, 0, "t.csv", "1 report read", ""},
        {{"/CSV", "t.csv", "/R", "/Lang:en", "inv"}, true, 0, "t.csv", "1 report read", ""},
        {{"/lang", "ru", "/?"}, true, 0, nullptr, "Использование:", ""},
        {{"/no-recursive", "/csv:t.csv", "inv"}, true, 4, nullptr, "", "no report here, but there are subfolders"},
        // Elsewhere a slash begins a path; the one help spelled so is the exception.
        {{"/csv:t.csv", "inv"}, false, 2, nullptr, "", "velmora-inventory: /csv:t.csv: no such folder or file\n"},
        {{"--separator", "|", "inv"},
         false,
         2,
         nullptr,
         "",
         "velmora-inventory: --separator needs \";\", \",\" or tab, not \"|\"\n"},
        {{"--decreases-since", "1.12.2026", "inv"},
         false,
         2,
         nullptr,
         "",
         "velmora-inventory: --decreases-since needs a date YYYY-MM-DD, not \"1.12.2026\"\n"},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        // The only report lies in a month's folder, so /no-recursive finds none and ends with
        // status 4, while the other runs over inv read one.
        files.AddFile("inv/2026-12/PC1.txt", Report("PC1", "01.12.2026"));
        // English is set first and a case may override it: /lang ru comes later on the line, so
        // its help is in Russian.
        std::vector<std::string> arguments = {"--lang", "en"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // The arguments are the same kind of list for both hosts; only the host decides how a
        // slash is read.
        const Outcome run = RunOver(files, arguments, c.onWindows ? windows : inventory::testing::TestHost());
        SCOPED_TRACE(c.arguments.front() + (c.onWindows ? " on Windows" : ""));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        if (c.written != nullptr) {
            EXPECT_TRUE(files.Written(c.written));
        } else {
            EXPECT_FALSE(files.Written("t.csv"));
        }
    }
}

TEST(InventoryAdministration, LeavesNoUnaskedFileInTheSystemsFolder) {
    Host elevated = inventory::testing::TestHost();
    // With this set, a run that would put its table under the default names is refused, and the
    // message quotes the folder.
    elevated.systemFolder = "C:\\Windows\\system32";
    FakeFileSystem files;
    files.AddFile("inv/PC1.txt", Report("PC1", "01.12.2026"));
    // Naming only the changes file is not enough, because the table and the page would still go to
    // the current folder. The run is refused as a whole, so c.csv isn't written either.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"inv"}, {"--changes", "c.csv", "inv"}}) {
        const Outcome run = RunOver(files, arguments, elevated);
        EXPECT_EQ(run.status, inventory::kUsageOrOutputError);
        EXPECT_EQ(run.err,
                  "velmora-inventory: the current folder C:\\Windows\\system32 is the system's own: name the files "
                  "with --csv and --html, or change to another folder\nTry 'velmora-inventory --help'.\n");
        EXPECT_FALSE(files.Written("inventory.csv"));
        EXPECT_FALSE(files.Written("c.csv"));
    }
    // A file named is where its user wants it.
    EXPECT_EQ(RunOver(files, {"--html", "p.html", "inv"}, elevated).status, 0);
    // One named output is enough: the run goes ahead with the page alone instead of asking for
    // both names.
    EXPECT_TRUE(files.Written("p.html"));
}

// PC1 lost memory on 1 December, PC2 disk on 15 November and memory on
// 3 December, PC3 only a slower clock, PC4 gained memory, PC5 lost memory in
// a report without a date, PC6 lost memory twice since November.
void AddFleetWithDecreases(FakeFileSystem& files) {
    // Fourteen reports in all, the count the summaries below expect. Each computer starts in
    // October, so that a later report has something to be compared with.
    files.AddFile("inv/2026-10/PC1.txt", Report("PC1", "01.10.2026", "2048"));
    files.AddFile("inv/2026-12/PC1.txt", Report("PC1", "01.12.2026", "1024"));
    files.AddFile("inv/2026-10/PC2.txt", Report("PC2", "01.10.2026", "1024", "160"));
    files.AddFile("inv/2026-11/PC2.txt", Report("PC2", "15.11.2026", "1024", "80"));
    // The one date with a time of day; its decrease line shows the time as well, the others only
    // the day.
    files.AddFile("inv/2026-12/PC2.txt", Report("PC2", "03.12.2026 08:00:00", "512", "80"));
    files.AddFile("inv/2026-10/PC3.txt", Report("PC3", "01.10.2026", "512", "120", "2400"));
    // The clock falls from 2400 to 1800, but only memory and disk count as decreases, so PC3 gets
    // no line.
    files.AddFile("inv/2026-12/PC3.txt", Report("PC3", "01.12.2026", "512", "120", "1800"));
    files.AddFile("inv/2026-10/PC4.txt", Report("PC4", "01.10.2026", "512"));
    files.AddFile("inv/2026-12/PC4.txt", Report("PC4", "01.12.2026", "1024"));
    files.AddFile("inv/2026-10/PC5.txt", Report("PC5", "01.10.2026", "1024"));
    // Memory halves here too, but without a date the loss can't be placed on or after a day, so
    // PC5 gets no line.
    files.AddFile("inv/2026-12/PC5.txt", Report("PC5", "someday", "512"));
    files.AddFile("inv/2026-10/PC6.txt", Report("PC6", "01.10.2026", "4096"));
    // Half-way between 4096 and 1024: the decrease reported later is the last step, 2048 to 1024,
    // not the whole fall and not both steps.
    files.AddFile("inv/2026-11/PC6.txt", Report("PC6", "20.11.2026", "2048"));
    files.AddFile("inv/2026-12/PC6.txt", Report("PC6", "20.12.2026", "1024"));
}

TEST(InventoryAdministration, DecreasesSinceADayGiveStatusThreeAndALineEach) {
    // The day itself counts: 2026-11-15 brings in the disk PC2 lost that day, and 2026-12-20 still
    // finds PC6, while 2026-12-21 finds nothing. Lines go by computer, then memory before disk,
    // not by date: PC2's memory of December stands ahead of its disk of November.
    const struct {
        const char* since;
        bool skippedFile;
        int status;
        std::string lines;
    } cases[] = {
        {"2026-12-01", false, 3,
         "PC1\tmemory\t2048\t1024\t2026-12-01\n"
         "PC2\tmemory\t1024\t512\t2026-12-03 08:00:00\n"
         "PC6\tmemory\t2048\t1024\t2026-12-20\n"},
        {"2026-11-15", false, 3,
         "PC1\tmemory\t2048\t1024\t2026-12-01\n"
         "PC2\tmemory\t1024\t512\t2026-12-03 08:00:00\n"
         "PC2\tdisk\t160\t80\t2026-11-15\n"
         "PC6\tmemory\t2048\t1024\t2026-12-20\n"},
        {"2026-12-04", false, 3, "PC6\tmemory\t2048\t1024\t2026-12-20\n"},
        {"2026-12-21", false, 0, ""},
        // A file skipped on the way never hides a decrease.
        {"2026-12-21", true, 1, ""},
        {"2026-12-20", true, 3, "PC6\tmemory\t2048\t1024\t2026-12-20\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.since) + (c.skippedFile ? " with a file skipped" : ""));
        FakeFileSystem files;
        AddFleetWithDecreases(files);
        // Adds a file that can't be read as a report. Without a decrease the status is then 1;
        // with one it stays 3, so a scheduled task still learns of the loss.
        if (c.skippedFile) files.AddFile("inv/2026-12/broken.txt", "broken");
        const Outcome run = RunOver(files, {"--lang", "en", "--decreases-since", c.since, "--csv", "t.csv", "inv"});
        EXPECT_EQ(run.status, c.status) << run.err;
        // Decrease lines come first and the summary last, all on standard output; the skipped file
        // changes only the second figure of the summary.
        EXPECT_EQ(run.out, c.lines + (c.skippedFile ? "14 reports read, 1 skipped\n" : "14 reports read, 0 skipped\n"));
        // The other outputs as usual.
        EXPECT_TRUE(files.Written("t.csv"));
    }
}

// With --all the table has a row for each file, yet PC6 still gets a single line. The word for
// memory is translated, while the tabs, the figures and the form of the date stay the same for a
// script to read.
TEST(InventoryAdministration, DecreaseLinesFollowTheLanguageAndOneRowPerFile) {
    FakeFileSystem files;
    AddFleetWithDecreases(files);
    const Outcome run =
        RunOver(files, {"--lang", "ru", "--all", "--decreases-since", "2026-12-04", "--csv", "t.csv", "inv"});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.out, "PC6\tпамять\t2048\t1024\t2026-12-20\nпрочитано 14 отчётов, пропущено: 0\n");
}

TEST(InventoryAdministration, AnOutputErrorOutranksADecrease) {
    FakeFileSystem files;
    AddFleetWithDecreases(files);
    // Makes the table fail although the reports were read well, so one run has both an output
    // error and decreases to report.
    files.FailWriting("t.csv", "disk full");
    const Outcome run = RunOver(files, {"--lang", "en", "--decreases-since", "2026-12-01", "--csv", "t.csv", "inv"});
    // The error's status replaces the 3 a decrease would give, since the outputs are not complete;
    // the lines are printed all the same, so the decreases aren't lost with the table.
    EXPECT_EQ(run.status, inventory::kUsageOrOutputError);
    EXPECT_NE(run.out.find("PC1\tmemory\t2048\t1024\t2026-12-01\n"), std::string::npos) << run.out;
}

}  // namespace
