#include <gtest/gtest.h>

#include <sstream>

#include "fake_file_system.h"
#include "inventory/options.h"
#include "inventory/std_file_system.h"
#include "inventory/tool.h"
#include "report_lines.h"
#include "temp_folder.h"
#include "texts/literals.h"

namespace {

using inventory::RunInventory;
using inventory::testing::FakeFileSystem;
using inventory::testing::TempFolder;
using inventory::testing::TypicalLines;
using inventory::testing::TypicalReport;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunWith(inventory::FileSystem& files, const std::vector<std::string>& arguments, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunInventory(arguments, files, inventory::Console{out, err, terminal});
    return Outcome{status, out.str(), err.str()};
}

std::string ReportOf(const std::string& computer) {
    std::vector<std::string> lines = TypicalLines();
    lines[2] = texts::kReportComputer + computer;
    return inventory::testing::Joined(lines);
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(InventoryTool, AnswersEachCommandLine) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--help"}, 0, "Usage: velmora-inventory [options] FOLDER...", ""},
        {{"-h", "share"}, 0, "--cp1251", ""},
        {{"--version"}, 0, "velmora-inventory 2.3\n", ""},
        {{}, 2, "", "velmora-inventory: no folder of reports given\nTry 'velmora-inventory --help'.\n"},
        {{"--bogus", "share"}, 2, "", "unknown option --bogus"},
        {{"share", "--csv"}, 2, "", "--csv needs a file name"},
        {{"--html=", "share"}, 2, "", "--html needs a file name"},
        {{"share", "nowhere"}, 2, "", "velmora-inventory: nowhere: no such folder\n"},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.AddFile("share/PC1.txt", TypicalReport());
        const Outcome run = RunWith(files, c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        if (c.status == 2) {
            EXPECT_FALSE(files.Written("inventory.csv"));
        }
    }
}

TEST(InventoryTool, WritesBothFilesUnlessOneIsNamed) {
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
    EXPECT_EQ(files.Written("inventory.csv")->substr(0, 9), "Computer;");
    EXPECT_NE(files.Written("inventory.html")->find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(InventoryTool, ListsWhatItSkippedAndStillWritesTheTable) {
    TempFolder temp;
    temp.Write("share/PC1_inv.txt", ReportOf("PC1"));
    temp.Write("share/PC2_inv.txt", ReportOf("PC2"));
    temp.Write("share/PC3_inv.txt", TypicalReport().substr(0, 60));
    temp.Write("share/readme.txt", "Reports go here.");
    inventory::StdFileSystem files;
    const std::string share = (temp.path() / "share").string();
    const std::string csv = (temp.path() / "out.csv").string();
    const std::string html = (temp.path() / "out.html").string();
    const Outcome run = RunWith(files, {"--csv", csv, "--html", html, share});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora-inventory: " + share + "/PC3_inv.txt: skipped: truncated report: 2 of 10 lines\n" +
                           "velmora-inventory: " + share + "/readme.txt: skipped: not a report\n");
    EXPECT_EQ(run.out, "2 report(s) read, 2 skipped\n");
    EXPECT_EQ(CountOf(temp.Read("out.csv"), "\r\n"), 3u);
    EXPECT_EQ(CountOf(temp.Read("out.html"), "[\"PC1\",") + CountOf(temp.Read("out.html"), "[\"PC2\","), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 3);
}

TEST(InventoryTool, AnOutputThatCantBeWrittenEndsInStatusTwo) {
    TempFolder temp;
    temp.Write("share/PC1_inv.txt", ReportOf("PC1"));
    inventory::StdFileSystem files;
    const std::string csv = (temp.path() / "missing" / "out.csv").string();
    const std::string html = (temp.path() / "out.html").string();
    const Outcome run = RunWith(files, {"--csv", csv, "--html", html, (temp.path() / "share").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("velmora-inventory: " + csv + ": not written: cannot create"), std::string::npos) << run.err;
    EXPECT_EQ(CountOf(temp.Read("out.html"), "[\"PC1\","), 1u);
}

TEST(InventoryTool, ShowsProgressOnlyOnATerminal) {
    FakeFileSystem files;
    for (int i = 0; i < 1200; ++i) files.AddFile("share/PC" + std::to_string(i) + ".txt", ReportOf("PC"));
    EXPECT_EQ(RunWith(files, {"share"}).err, "");

    const std::string err = RunWith(files, {"share"}, true).err;
    const std::string last = "Reading reports: 1200 of 1200";
    EXPECT_EQ(err, "\rReading reports: 500 of 1200\rReading reports: 1000 of 1200\r" + last + "\r" +
                       std::string(last.size(), ' ') + "\r");
}

TEST(InventoryTool, SmallFoldersShowNoProgress) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", ReportOf("PC1"));
    EXPECT_EQ(RunWith(files, {"share"}, true).err, "");
}

}  // namespace
