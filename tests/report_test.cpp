/*
 * Checks the report from its text to its place on disk, on a fake machine. The first tests run
 * both collection phases, build the ten lines and compare them byte for byte. The next ones cover
 * the path: the computer name before the file name, underscores for forbidden characters and
 * device names, the cut to 255 characters and the name of the temporary file. The last ones write
 * through fake files that can refuse, run full, fail or let another run step in, and check that a
 * report is there whole or not at all, and that files of other runs stay.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include "collect/collection.h"
#include "report/report_file.h"
#include "report/report_path.h"
#include "report/report_text.h"
#include "report/temporary_path.h"
#include "platform/fake/lower_case.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

// The report of a whole collection on machine m, as phase 2 would build it.
std::string ReportOf(FakeMachine& m, std::uint32_t loopMs = 1200) {
    collect::Summary summary;
    collect::TPowersock powersock(m.sockets);
    // The check is an EXPECT because an ASSERT returns without a value and can't be used in a
    // function that returns one. After a failure the report is still built.
    EXPECT_TRUE(collect::CollectPhase1(m.os, powersock, summary).ok());
    collect::CollectPhase2(
        m.os, [&] { m.clock.AdvanceMs(loopMs); }, true, summary);
    // The clock is read after phase 2, so the time of a busy loop shows in the first line. The NT
    // machine has a frequency in its registry and needs no loop: 9:05:07. The two older machines
    // run the loop of 1200 ms and show 9:05:08.
    return report::BuildReport(summary, m.clock.Now(), m.locale);
}

TEST(GoldenReport, NtMachine) {
    FakeMachine m;
    m.MakeNt();
    const std::string expected = Cp1251(
        "Данные на 31.12.2026 9:05:07\r\n"
        "---------------------------------\r\n"
        "Компьютер: PC7\r\n"
        "ОС       : Microsoft Windows XP версия 5.1\r\n"
        "IP-адрес : 192.168.0.7\r\n"
        "Процессор: Intel       Intel(R) Pentium(R) 4 CPU 2.40GHz x86 Family 15 Model 2 Stepping 7\r\n"
        "Частота  : 2400 МГц\r\n"
        "Память   : 512 Мб\r\n"
        "HDDs     : 120Гб\r\n"
        "--------------------------------\r\n");
    const std::string actual = ReportOf(m);
    // Compared as hex digits, since code page 1251 bytes, blanks and line ends would be hard to
    // tell apart in a failure message.
    EXPECT_EQ(Hex(actual), Hex(expected));
}

TEST(GoldenReport, Windows9xMachineWithARating) {
    FakeMachine m;
    m.Make9x();
    // Set after Make9x and before the report is built. The picture decides order, separators and
    // width: 31/12/26 here, 31.12.2026 in the other reports.
    m.locale.shortDatePicture = "d/M/yy";
    const std::string expected = Cp1251(
        "Данные на 31/12/26 9:05:08\r\n"
        "---------------------------------\r\n"
        "Компьютер: OLDPC\r\n"
        "ОС       : Microsoft Windows 98 версия 4.10.1998\r\n"
        "IP-адрес : 10.0.0.98\r\n"
        "Процессор: Intel Pentium(r) II x86 Family 6 Model 5 Stepping 2 c MMX\r\n"
        "PR (~)   : 98 ~МГц\r\n"
        "Память   : 64 Мб\r\n"
        "HDDs     : 540Мб\r\n"
        "--------------------------------\r\n");
    // The rating is 117440 / 1200 = 97.87, shown as 98. With it the label of the line changes to
    // PR (~) and the unit to ~МГц.
    EXPECT_EQ(Hex(ReportOf(m)), Hex(expected));
}

TEST(GoldenReport, Windows95WithoutNetworking) {
    FakeMachine m;
    m.Make95WithoutNetworking();
    const std::string expected = Cp1251(
        "Данные на 31.12.2026 9:05:08\r\n"
        "---------------------------------\r\n"
        "Компьютер: PC95\r\n"
        "ОС       : Microsoft Windows 95 версия 4.00.950\r\n"
        "IP-адрес : нет TCP/IP\r\n"
        "Процессор: Intel Pentium(r) x86 Family 5 Model 2 Stepping 12\r\n"
        "PR (~)   : 98 ~МГц\r\n"
        "Память   : 16 Мб\r\n"
        "HDDs     : 1,08Гб\r\n"
        "--------------------------------\r\n");
    // Without networking the address line shows the text for no TCP/IP and the other lines are
    // built as usual; the probe doesn't hold the report up.
    EXPECT_EQ(Hex(ReportOf(m)), Hex(expected));
}

TEST(GoldenReport, BeforeAnyCollection) {
    FakeMachine m;
    collect::Summary summary;
    const std::string expected = Cp1251(
        "Данные на 31.12.2026 9:05:07\r\n"
        "---------------------------------\r\n"
        "Компьютер: \r\n"
        "ОС       : \r\n"
        "IP-адрес : \r\n"
        "Процессор: \r\n"
        "PR (~)   :  ~МГц\r\n"
        "Память   :  Мб\r\n"
        "HDDs     : Мб\r\n"
        "--------------------------------\r\n");
    // With nothing collected the labels stay and the values are empty. There is no registry
    // frequency, so the clock line takes the form for a rating, and the disk line shows Мб as its
    // unit.
    EXPECT_EQ(Hex(report::BuildReport(summary, m.clock.Now(), m.locale)), Hex(expected));
}

struct DateCase {
    std::uint16_t hour, minute, second, milliseconds;
    const char* text;
};

class DateLineTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateLineTest, LeavesTheTimeOutOnlyAtExactlyMidnight) {
    FakeMachine m;
    m.clock.Set(GetParam().hour, GetParam().minute, GetParam().second, GetParam().milliseconds);
    EXPECT_EQ(report::DateTimeText(m.clock.Now(), m.locale), GetParam().text);
}

// One millisecond past midnight is enough to bring the time back, although it is then written
// 0:00:00. The test for midnight must therefore use the milliseconds, which the text itself does
// not show.
INSTANTIATE_TEST_SUITE_P(Cases, DateLineTest,
                         testing::Values(DateCase{0, 0, 0, 0, "31.12.2026"}, DateCase{0, 0, 0, 1, "31.12.2026 0:00:00"},
                                         DateCase{0, 0, 1, 0, "31.12.2026 0:00:01"},
                                         DateCase{23, 59, 59, 999, "31.12.2026 23:59:59"}));

struct PathCase {
    const char* argument;
    const char* computer;
    std::string path;
};

class ReportPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ReportPathTest, PutsTheComputerNameBeforeTheFileName) {
    EXPECT_EQ(report::MakeReportPath(GetParam().argument, GetParam().computer), GetParam().path);
}

// The computer name goes in after the last backslash or colon, whichever is later: after the colon
// in D:inv.txt, but after the second backslash in C:\a:b\c, where a colon stands earlier. The
// underscore is written even when the computer name or the file name is empty. Blanks in either of
// them are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPathTest,
    testing::Values(PathCase{"\\\\server\\share\\inv.txt", "PC7", "\\\\server\\share\\PC7_inv.txt"},
                    PathCase{"C:\\Reports\\", "PC7", "C:\\Reports\\PC7_"}, PathCase{"inv.txt", "PC7", "PC7_inv.txt"},
                    PathCase{"D:inv.txt", "PC7", "D:PC7_inv.txt"}, PathCase{"C:\\a:b\\c", "PC7", "C:\\a:b\\PC7_c"},
                    PathCase{"", "PC7", "PC7_"}, PathCase{"C:\\x.txt", "", "C:\\_x.txt"},
                    PathCase{"C:\\Some Folder\\inv.txt", "PC 7", "C:\\Some Folder\\PC 7_inv.txt"}));

TEST(ReportPath, IsCutTo255Characters) {
    const std::string folder = "C:\\" + std::string(300, 'f') + "\\";
    const std::string path = report::MakeReportPath(folder + "inv.txt", "PC7");
    // The cut is made on the finished path. The folder alone has 3 + 300 + 1 = 304 characters, so
    // nothing of the file name is left.
    EXPECT_EQ(path, (folder + "PC7_inv.txt").substr(0, 255));
}

struct NameCase {
    const char* what;
    std::string computer;
    // The whole path in the cases of ReportNameTest, but only the file name in those of
    // DeviceNameTest, where the test puts the folder in front.
    std::string path;
};

class ReportNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ReportNameTest, GivesEveryCharacterWindowsForbidsInAFileNameAsUnderscore) {
    EXPECT_EQ(report::MakeReportPath("C:\\h\\sub\\inv.txt", GetParam().computer), GetParam().path) << GetParam().what;
}

// One underscore stands for one character, so a quote, "<", "a", ">" and "|" become "__a__" before
// the usual "_inv.txt". Dots stay, since without a backslash ".." can't lead out of the folder.
// The literal with code 1 is split in two because the compiler would take the "c" after \x01 as a
// further hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, ReportNameTest,
                         testing::Values(NameCase{"folders up", "..\\..\\escape", "C:\\h\\sub\\.._.._escape_inv.txt"},
                                         NameCase{"other separators", "a/b:c", "C:\\h\\sub\\a_b_c_inv.txt"},
                                         NameCase{"wildcards", "*", "C:\\h\\sub\\__inv.txt"},
                                         NameCase{"wildcards", "PC?", "C:\\h\\sub\\PC__inv.txt"},
                                         NameCase{"quote and redirections", "\"<a>|", "C:\\h\\sub\\__a___inv.txt"},
                                         NameCase{"line end", "PC7\r\nX", "C:\\h\\sub\\PC7__X_inv.txt"},
                                         NameCase{"tab, code 1, code 31",
                                                  "a\tb\x01"
                                                  "c\x1f",
                                                  "C:\\h\\sub\\a_b_c__inv.txt"},
                                         NameCase{"allowed punctuation", "PC-7. a'~!@#$%^&()[]{};,=+`",
                                                  "C:\\h\\sub\\PC-7. a'~!@#$%^&()[]{};,=+`_inv.txt"},
                                         NameCase{"Cyrillic", Cp1251("БУХГАЛТЕРИЯ-1"),
                                                  "C:\\h\\sub\\" + Cp1251("БУХГАЛТЕРИЯ-1") + "_inv.txt"},
                                         NameCase{"bytes 127 and 255", "\x7f\xff", "C:\\h\\sub\\\x7f\xff_inv.txt"}));

TEST(ReportName, NoSingleCharacterLeavesTheFolderOrMakesAWildcard) {
    const std::string folder = "\\\\server\\share\\";
    // Counted in an int up to 255 and turned into a char below. Code 0 is left out.
    for (int code = 1; code < 256; ++code) {
        const std::string path = report::MakeReportPath(folder + "inv.txt", std::string(1, static_cast<char>(code)));
        ASSERT_EQ(path.substr(0, folder.size()), folder);
        const std::string name = path.substr(folder.size());
        EXPECT_EQ(name.find_first_of("\\/:*?\"<>|"), std::string::npos) << "code " << code;
        // The length must not change either: a character is replaced by exactly one other, not
        // dropped or doubled.
        EXPECT_EQ(name.size(), std::string("x_inv.txt").size()) << "code " << code;
        // From 0x80 on the bytes are national characters in code page 1251, Cyrillic letters among
        // them, and have to pass unchanged.
        if (code >= 0x80) {
            EXPECT_EQ(name[0], static_cast<char>(code)) << "code " << code;
        }
    }
}

// Nine characters long, which is the 9 taken off in the constant below; the two have to be changed
// together.
const std::string kDeviceFolder = "C:\\h\\sub\\";
// The room that kDeviceFolder leaves for a file name within 255 characters.
const std::size_t kDeviceNameRoom = 255 - 9;

class DeviceNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DeviceNameTest, PutsAnUnderscoreBeforeANameThatWouldOpenADevice) {
    EXPECT_EQ(report::MakeReportPath(kDeviceFolder + "inv.txt", GetParam().computer), kDeviceFolder + GetParam().path)
        << GetParam().what;
}

// Windows goes by the part before the first dot, without the blanks at its end, so NUL.x opens
// NUL. A plain NUL becomes NUL_inv.txt, whose first part is no device, and needs nothing. The
// check must come after the cut: "NUL", 300 blanks and "x" is harmless until the cut takes the "x"
// away. The added underscore counts as well, so "_NUL" leaves 246 - 4 = 242 blanks.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceNameTest,
                         testing::Values(NameCase{"NUL with a dot", "NUL.x", "_NUL.x_inv.txt"},
                                         NameCase{"COM1 with a dot", "COM1.x", "_COM1.x_inv.txt"},
                                         NameCase{"CON and a dot alone", "CON.", "_CON._inv.txt"},
                                         NameCase{"AUX with an extension", "AUX.txt", "_AUX.txt_inv.txt"},
                                         NameCase{"blanks before the dot", "LPT1 .a", "_LPT1 .a_inv.txt"},
                                         NameCase{"PRN in small letters", "prn.a", "_prn.a_inv.txt"},
                                         NameCase{"mixed case", "cOm9.1", "_cOm9.1_inv.txt"},
                                         NameCase{"LPT9", "LPT9.", "_LPT9._inv.txt"},
                                         NameCase{"console input", "conin$.x", "_conin$.x_inv.txt"},
                                         NameCase{"console output", "CONOUT$.x", "_CONOUT$.x_inv.txt"},
                                         NameCase{"a device by the cut", "NUL." + std::string(300, 'a'),
                                                  "_NUL." + std::string(kDeviceNameRoom - 5, 'a')},
                                         NameCase{"a device only after the cut", "NUL" + std::string(300, ' ') + "x",
                                                  "_NUL" + std::string(kDeviceNameRoom - 4, ' ')},
                                         NameCase{"no dot: the name goes on after the device's", "NUL", "NUL_inv.txt"},
                                         NameCase{"COM0", "COM0.x", "COM0.x_inv.txt"},
                                         NameCase{"COM10", "COM10.x", "COM10.x_inv.txt"},
                                         NameCase{"LPT without a number", "LPT.x", "LPT.x_inv.txt"},
                                         NameCase{"longer than a device", "NULL.x", "NULL.x_inv.txt"},
                                         NameCase{"a device name later on", "PC.NUL", "PC.NUL_inv.txt"},
                                         NameCase{"a blank in front", " NUL.x", " NUL.x_inv.txt"}));

TEST(DeviceName, RuleHoldsWithoutAFolderAndNotWhereTheCutLeavesOnlyTheFolder) {
    EXPECT_EQ(report::MakeReportPath("inv.txt", "AUX.1"), "_AUX.1_inv.txt");
    EXPECT_EQ(report::MakeReportPath("D:inv.txt", "nul.1"), "D:_nul.1_inv.txt");
    // 264 characters, more than the 255 that remain after the cut. No file name is left, so there
    // is nothing to put an underscore before.
    const std::string deepFolder = "C:\\" + std::string(260, 'f') + "\\";
    EXPECT_EQ(report::MakeReportPath(deepFolder + "inv.txt", "NUL.x"), deepFolder.substr(0, 255));
}

// A damaged or device-like name moves only the file name, never line 3.
TEST(ReportName, LineThreeKeepsTheNameAsTheRegistryGaveIt) {
    const struct {
        const char* registryName;
        const char* reportPath;
    } cases[] = {
        {"A*B", "C:\\r\\A_B_inv.txt"},
        {"NUL.x", "C:\\r\\_NUL.x_inv.txt"},
    };
    for (const auto& c : cases) {
        // Names the row in the failure messages of the checks below, which would otherwise look
        // the same for both.
        SCOPED_TRACE(c.registryName);
        FakeMachine m;
        m.MakeNt();
        m.registry.SetString(kComputerNameKey, "ComputerName", c.registryName);
        collect::Summary summary;
        collect::TPowersock powersock(m.sockets);
        ASSERT_TRUE(collect::CollectPhase1(m.os, powersock, summary).ok());
        // The path and the text are built from the same field, so any replacing of characters has
        // to work on a copy and leave the summary as it is.
        EXPECT_EQ(report::MakeReportPath("C:\\r\\inv.txt", summary.computerName.Text()), c.reportPath);
        const std::string text = report::BuildReport(summary, m.clock.Now(), m.locale);
        // The search takes in the line ends on both sides, so the name has to fill its line
        // exactly, with nothing added before or after it.
        EXPECT_NE(text.find(Cp1251("\r\nКомпьютер: " + std::string(c.registryName) + "\r\n")), std::string::npos)
            << text;
    }
}

struct TemporaryCase {
    const char* what;
    std::string path;
    // The text "none" stands for no temporary name at all, as the test puts it in place of an
    // empty optional.
    std::string temporary;
};

class TemporaryPathTest : public testing::TestWithParam<TemporaryCase> {};

// The name is a tilde, four hex digits for the process id and the last four of the tick count:
// 0x1f4 and 0xabcdef12 give ~01f4ef12. That makes nine characters whatever the length of the
// report's name.
TEST_P(TemporaryPathTest, IsAShortNameOfItsOwnInTheSameFolder) {
    const std::optional<std::string> temporary =
        report::TemporaryPath(GetParam().path, platform::RunStamp{0x1f4, 0xabcdef12});
    EXPECT_EQ(temporary.value_or("none"), GetParam().temporary) << GetParam().what;
}

// A folder of LENGTH characters with its final backslash.
std::string FolderOf(std::size_t length) { return "C:\\" + std::string(length - 4, 'f') + "\\"; }
// Windows allows 259 characters before the terminating NUL. A folder of 250 and the nine of the
// name come to 259 and fit; with 251 they come to 260 and there is no temporary.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryPathTest,
    testing::Values(TemporaryCase{"share", "\\\\server\\share\\PC7_inv.txt", "\\\\server\\share\\~01f4ef12"},
                    TemporaryCase{"no folder", "PC7_inv.txt", "~01f4ef12"},
                    TemporaryCase{"drive only", "D:PC7_inv.txt", "D:~01f4ef12"},
                    TemporaryCase{"a long name", "C:\\r\\" + std::string(250, 'n'), "C:\\r\\~01f4ef12"},
                    TemporaryCase{"a name shorter than its own", "C:\\r\\P_a", "C:\\r\\~01f4ef12"},
                    TemporaryCase{"folder of 250: just fits", FolderOf(250) + "PC7_i", FolderOf(250) + "~01f4ef12"},
                    TemporaryCase{"folder of 251: no room", FolderOf(251) + "PC7_", "none"},
                    TemporaryCase{"folder of 254: no room", FolderOf(254) + "P", "none"}));

TEST(TemporaryPath, IsNoLongerThanTheReportWhereTheReportsNameHasNineCharacters) {
    // FolderOf can't build less than 4, where length - 4 reaches 0; below that the unsigned
    // subtraction would wrap. At 246 the cut to 255 leaves nine characters of the report's name,
    // exactly as many as the temporary has. Deeper folders leave fewer, and the temporary would be
    // the longer one.
    for (std::size_t folder = 4; folder <= 246; ++folder) {
        const std::string path = (FolderOf(folder) + "PC7_inv.txt").substr(0, 255);
        const std::optional<std::string> temporary = report::TemporaryPath(path, platform::RunStamp{0x1f4, 0x2a});
        // An ASSERT, as the lines below use the value and must not run without one.
        ASSERT_TRUE(temporary.has_value()) << folder;
        EXPECT_LE(temporary->size(), path.size()) << folder;
        EXPECT_EQ(temporary->substr(0, folder), FolderOf(folder)) << folder;
    }
}

TEST(TemporaryPath, DiffersBetweenRunsAndIsNeverAReportName) {
    const std::string path = "C:\\r\\PC7_inv.txt";
    const std::string first = report::TemporaryPath(path, platform::RunStamp{8, 1000}).value();
    // A different process id or a different tick count is enough by itself to change the name.
    EXPECT_NE(first, report::TemporaryPath(path, platform::RunStamp{12, 1000}));
    EXPECT_NE(first, report::TemporaryPath(path, platform::RunStamp{8, 1001}));
    // A temporary that is left over must not look like a report to someone who collects the *.txt
    // files of a folder.
    EXPECT_NE(first.substr(first.size() - 4), ".txt");
}

TEST(TemporaryPath, EachTryOfARunCountsOneTickOn) {
    const std::string path = "C:\\r\\PC7_inv.txt";
    const platform::RunStamp stamp{0x1f4, 0xabcdfffe};
    EXPECT_EQ(report::TemporaryPath(path, stamp, 0), "C:\\r\\~01f4fffe");
    EXPECT_EQ(report::TemporaryPath(path, stamp, 1), "C:\\r\\~01f4ffff");
    // 0xabcdfffe + 2 is 0xabce0000, and its last four digits are 0000. The count wraps within its
    // own part, and the digits of the process id stay as they are.
    EXPECT_EQ(report::TemporaryPath(path, stamp, 2), "C:\\r\\~01f40000");
}

struct FilesFixture : testing::Test {
    FakeMachine m;
    // Every entry with its kind and bytes, to tell that nothing changed.
    std::vector<std::string> Snapshot() const {
        // The bytes are part of each entry, so two equal snapshots mean equal contents as well as
        // equal names.
        std::vector<std::string> entries;
        for (const auto& path : m.files.Paths()) {
            const auto* entry = m.files.Find(path);
            entries.push_back(path + (entry->kind == platform::EntryKind::File ? " file " : " folder ") + entry->bytes);
        }
        return entries;
    }
    // Takes the write as a function, so that both ways of writing can be judged by one text: the
    // error's message or "no error".
    std::string Error(const std::function<platform::Status()>& write) {
        const platform::Status status = write();
        return status.ok() ? "no error" : status.error().message;
    }
    // Drops the bool of WriteIfAbsent to get a Status like that of WriteReplacing. A report that
    // was already there counts as no error here too, so tests that need the difference must read
    // the value themselves.
    static platform::Status StatusOf(const platform::Expected<bool>& written) {
        return written.ok() ? platform::Status() : platform::Status(written.error());
    }
};

TEST_F(FilesFixture, ADirectoryIsNoFile) {
    m.files.AddDirectory("C:\\Reports\\PC7_inv.txt");
    m.files.AddFile("C:\\Reports\\PC8_inv.txt", "x");
    EXPECT_FALSE(report::FileExists(m.files, "C:\\Reports\\PC7_inv.txt"));
    // File names are compared without regard to case, as Windows does it.
    EXPECT_TRUE(report::FileExists(m.files, "c:\\reports\\pc8_inv.txt"));
    EXPECT_FALSE(report::FileExists(m.files, "C:\\Reports\\PC9_inv.txt"));
}

TEST_F(FilesFixture, ReplacingOverwritesAnEarlierFileWithAWholeOne) {
    // The old text is longer than the new one, so writing over it in place without cutting the
    // file would leave its tail behind.
    m.files.AddFile("C:\\SystemData.txt", "an older and longer report");
    ASSERT_TRUE(report::WriteReplacing(m.files, "C:\\SystemData.txt", "new").ok());
    // The bytes must outlast a power cut that follows the call, so they have to be flushed to disk
    // before success is reported.
    m.files.PowerCut();
    EXPECT_EQ(m.files.Find("C:\\SystemData.txt")->bytes, "new");
    // A single entry shows that the temporary is gone. The fake lists its paths in small letters.
    EXPECT_EQ(m.files.Paths(), std::vector<std::string>{"c:\\systemdata.txt"});
    EXPECT_EQ(m.files.OpenCount(), 0);
}

TEST_F(FilesFixture, WritingIfAbsentLeavesAWholeReportAndNothingElse) {
    EXPECT_TRUE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "ten lines").value());
    m.files.PowerCut();
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt")->bytes, "ten lines");
    EXPECT_EQ(m.files.Paths(), std::vector<std::string>{"c:\\r\\pc7_inv.txt"});
    EXPECT_EQ(m.files.OpenCount(), 0);
}

TEST_F(FilesFixture, TheReportGetsItsNameOnlyWhenWhole) {
    std::vector<std::string> seenAtTheMove;
    // The hook runs just before the move takes effect, the one moment when the temporary is
    // complete and the report does not yet have its name.
    m.files.beforeMove = [&](const std::string& to) {
        for (const auto& path : m.files.Paths()) seenAtTheMove.push_back(path + "=" + m.files.Find(path)->bytes);
        EXPECT_EQ(m.files.Find(to), nullptr);
    };
    ASSERT_TRUE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "ten lines").ok());
    // One entry, with all its bytes in it. The name comes from the fake's process id 0x1f4 and
    // tick count 0x2a.
    EXPECT_EQ(seenAtTheMove, std::vector<std::string>{"c:\\r\\~01f4002a=ten lines"});
}

TEST_F(FilesFixture, WritingIfAbsentNeverOverwrites) {
    m.files.AddFile("C:\\r\\PC7_inv.txt", "first");
    // A report that is already there is a result of false and not an error; value() is used here
    // because the call itself succeeded.
    EXPECT_FALSE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "second").value());
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt")->bytes, "first");
    EXPECT_EQ(m.files.Count(), 1u);
}

TEST_F(FilesFixture, ARunThatLosesTheRaceAtTheMoveLeavesTheWinnersReportAlone) {
    // The other run's file appears after this run could have looked for an existing report and
    // before its move. An earlier check can't see it, so the move itself has to refuse to replace
    // a file.
    m.files.beforeMove = [&](const std::string& to) {
        if (!m.files.Find(to)) m.files.AddFile(to, "the other run's report");
    };
    EXPECT_FALSE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "mine").value());
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt")->bytes, "the other run's report");
    EXPECT_EQ(m.files.Paths(), std::vector<std::string>{"c:\\r\\pc7_inv.txt"}) << "no temporary file left";
}

struct DeepFolderCase {
    std::size_t folderLength;  // with its final backslash
    // Whether the report is written under a temporary name and then moved, or straight under its
    // own name.
    bool throughATemporary;
};

class DeepFolderTest : public FilesFixture, public testing::WithParamInterface<DeepFolderCase> {};

TEST_P(DeepFolderTest, GetsItsWholeReportAndNothingElse) {
    const std::string folder = FolderOf(GetParam().folderLength);
    // The cut to 255 leaves less of the name the deeper the folder is: at 254 characters only the
    // "P" of PC7_inv.txt is left.
    const std::string path = report::MakeReportPath(folder + "inv.txt", "PC7");
    bool moved = false;
    // Notes only that a move took place. A direct write makes none, which is how the test tells
    // the two ways apart.
    m.files.beforeMove = [&](const std::string&) { moved = true; };
    const platform::Expected<bool> written = report::WriteIfAbsent(m.files, path, "ten lines");
    ASSERT_TRUE(written.ok()) << GetParam().folderLength << ": " << written.error().message;
    EXPECT_TRUE(written.value());
    EXPECT_EQ(m.files.Paths(), std::vector<std::string>{platform::fake::LowerCase(path)}) << GetParam().folderLength;
    EXPECT_EQ(m.files.Find(path)->bytes, "ten lines");
    EXPECT_EQ(moved, GetParam().throughATemporary) << GetParam().folderLength;
    EXPECT_EQ(m.files.OpenCount(), 0);
}

// The temporary's nine characters fit up to a folder of 259 - 9.
INSTANTIATE_TEST_SUITE_P(Cases, DeepFolderTest,
                         testing::Values(DeepFolderCase{240, true}, DeepFolderCase{246, true},
                                         DeepFolderCase{250, true}, DeepFolderCase{251, false},
                                         DeepFolderCase{253, false}, DeepFolderCase{254, false}));

TEST_F(FilesFixture, WrittenDirectlyAReportNeverOverwritesNorLosesARace) {
    // 254 + 1 = 255 characters, a path that Windows takes, while the nine characters of a
    // temporary would come to 263.
    const std::string path = FolderOf(254) + "P";
    m.files.AddFile(path, "first");
    EXPECT_FALSE(report::WriteIfAbsent(m.files, path, "second").value());
    EXPECT_EQ(m.files.Find(path)->bytes, "first");

    // Clears the path for the second half, in which the file turns up only at the moment of the
    // create.
    m.files.Remove(path);
    // Without a temporary there is no move to refuse, so the create has to fail when the file
    // exists. Opening and emptying it would destroy the other run's report.
    m.files.beforeCreate = [&](const std::string& created) {
        if (!m.files.Find(created)) m.files.AddFile(created, "the other run's report");
    };
    EXPECT_FALSE(report::WriteIfAbsent(m.files, path, "mine").value());
    EXPECT_EQ(m.files.Find(path)->bytes, "the other run's report");
    EXPECT_EQ(m.files.Count(), 1u);
}

struct FailureCase {
    const char* what;
    // Also gets the report's path, since some failures are tied to its folder or to the path
    // itself.
    std::function<void(platform::fake::FakeFiles&, const std::string&)> setUp;
    const char* error;  // "%s" for the path
};

// What can fail wherever a file is written; a move can fail too where it is a temporary.
const std::vector<FailureCase> kWriteFailures = {
    FailureCase{"creates refused", [](auto& f, auto& p) { f.RefuseCreatesIn(p.substr(0, p.rfind('\\') + 1)); },
                "Cannot create file %s"},
    FailureCase{"a directory at the path", [](auto& f, auto& p) { f.AddDirectory(p); }, "Cannot create file %s"},
    FailureCase{"full disk", [](auto& f, auto&) { f.LimitSpace(0); }, "Stream write error"},
    FailureCase{"room for part", [](auto& f, auto&) { f.LimitSpace(4); }, "Stream write error"},
    FailureCase{"flush fails", [](auto& f, auto&) { f.flushFails = true; }, "Stream write error"},
    FailureCase{"close fails", [](auto& f, auto&) { f.closeFails = true; }, "Stream write error"}};
// Kept apart from the list above because a direct write makes no move, and the tests for deep
// folders would wait for an error that can't come.
std::vector<FailureCase> WriteAndMoveFailures() {
    std::vector<FailureCase> failures = kWriteFailures;
    failures.push_back(FailureCase{"move fails", [](auto& f, auto&) { f.moveFails = true; }, "Cannot create file %s"});
    return failures;
}

// Puts the path in place of "%s" and drops what follows it, so "%s" has to be the last thing in an
// error text. A text without it is returned as it is.
std::string ErrorNaming(const char* error, const std::string& path) {
    const std::string text = error;
    const auto at = text.find("%s");
    return at == std::string::npos ? text : text.substr(0, at) + path;
}

// GoogleTest takes only letters, digits and underscores in the name of a case, so "room for part"
// becomes room_for_part. Two descriptions that differ only in other characters would end up with
// the same name, which it does not accept.
std::string CaseName(const char* what) {
    std::string name = what;
    for (char& c : name) {
        // The cast is needed because std::isalnum is not defined for negative values, which a
        // plain char can have.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The bool chooses the way of writing: true for WriteIfAbsent on a share, false for WriteReplacing
// over an earlier report.
class FailureTest : public FilesFixture, public testing::WithParamInterface<std::tuple<FailureCase, bool>> {};

TEST_P(FailureTest, ChangesNothingAndNamesTheReport) {
    const auto& [failure, unattended] = GetParam();
    const std::string path = unattended ? "\\\\server\\share\\PC7_inv.txt" : "C:\\SystemData.txt";
    m.files.AddFile("\\\\server\\share\\PC8_inv.txt", "another computer's report");
    // Only the interactive way gets an earlier report. WriteIfAbsent would find it and return
    // false before it came to the failure.
    if (!unattended) m.files.AddFile(path, "the earlier report");
    failure.setUp(m.files, path);
    // Taken after setUp, since a case may itself add an entry, such as the directory at the
    // report's path.
    const auto before = Snapshot();
    // The init capture gives the lambda a variable of its own; C++17 does not let a lambda capture
    // a structured binding directly.
    const std::string error = Error([&, unattended = unattended] {
        if (unattended) return StatusOf(report::WriteIfAbsent(m.files, path, "0123456789"));
        return report::WriteReplacing(m.files, path, "0123456789");
    });
    // The message names the report even when it was the temporary that could not be created or
    // moved, because the report's path is the one the user knows.
    EXPECT_EQ(error, ErrorNaming(failure.error, path)) << failure.what;
    EXPECT_EQ(Snapshot(), before) << failure.what << ": no temporary file left, an earlier file kept";
    EXPECT_EQ(m.files.OpenCount(), 0) << failure.what;
}

// Seven failures in two ways of writing make 14 tests.
INSTANTIATE_TEST_SUITE_P(Cases, FailureTest,
                         testing::Combine(testing::ValuesIn(WriteAndMoveFailures()), testing::Bool()),
                         [](const testing::TestParamInfo<FailureTest::ParamType>& info) {
                             // The suffix keeps the names of a failure's two tests apart.
                             return CaseName(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) ? "_unattended" : "_interactive");
                         });

// The report written directly under its name, in a folder too deep for a temporary.
class DeepFolderFailureTest : public FilesFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(DeepFolderFailureTest, ChangesNothingAndNamesTheReport) {
    const std::string path = FolderOf(254) + "P";
    // A neighbour in the same folder, whose path differs in the last letter only, so that clearing
    // up the wrong file would show.
    m.files.AddFile(FolderOf(254) + "Q", "another computer's report");
    GetParam().setUp(m.files, path);
    const auto before = Snapshot();
    const std::string error = Error([&] { return StatusOf(report::WriteIfAbsent(m.files, path, "0123456789")); });
    EXPECT_EQ(error, ErrorNaming(GetParam().error, path)) << GetParam().what;
    // Here the bytes go straight under the report's own name, so a part that stayed behind would
    // pass for a report, and the next run would find it and write none.
    EXPECT_EQ(Snapshot(), before) << GetParam().what << ": no part of a report left";
    EXPECT_EQ(m.files.OpenCount(), 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DeepFolderFailureTest, testing::ValuesIn(kWriteFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return CaseName(info.param.what); });

// The names this run tries for its temporary, from its process id 0x1f4
// and tick count 0x2a: that tick count and the three after it.
const std::vector<std::string> kTemporaryNames = {"~01f4002a", "~01f4002b", "~01f4002c", "~01f4002d"};
// Bytes by which the tests recognize these files, so that one overwritten under its old name is
// noticed too.
const char kKilledRunsPart[] = "part of a killed run's report";

// Files of killed runs under the temporary names that this run tries (on 9x
// process ids and tick counts come again after a restart).
struct LeftoverCase {
    const char* what;
    std::vector<std::string> held;  // in the report's folder
    const char* temporary;          // the one the report is written under; none when written directly
};

class LeftoverTest : public FilesFixture, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTest, NeverBlocksTheReportNorIsRemoved) {
    const std::string path = "C:\\r\\PC7_inv.txt";
    for (const std::string& name : GetParam().held) m.files.AddFile("C:\\r\\" + name, kKilledRunsPart);
    // Has the same tick count but another process id, so it is not one of the names tried and must
    // be left alone as well.
    m.files.AddFile("C:\\r\\~01f5002a", "another computer's run");
    std::string movedFrom = "none";
    // The hook is told only where the move goes, so the file that is moved is found by its bytes.
    m.files.beforeMove = [&](const std::string&) {
        for (const auto& held : m.files.Paths()) {
            if (m.files.Find(held)->bytes == "ten lines") movedFrom = held;
        }
    };
    const platform::Expected<bool> written = report::WriteIfAbsent(m.files, path, "ten lines");
    ASSERT_TRUE(written.ok()) << GetParam().what << ": " << written.error().message;
    EXPECT_TRUE(written.value()) << GetParam().what;
    m.files.PowerCut();
    EXPECT_EQ(m.files.Find(path)->bytes, "ten lines") << GetParam().what;
    // "none" stays when no move took place, that is, when the report was written directly.
    EXPECT_EQ(movedFrom, GetParam().temporary != nullptr ? "c:\\r\\" + std::string(GetParam().temporary) : "none")
        << GetParam().what;
    for (const std::string& name : GetParam().held) {
        const auto* left = m.files.Find("C:\\r\\" + name);
        ASSERT_NE(left, nullptr) << GetParam().what << ": " << name << " removed";
        EXPECT_EQ(left->bytes, kKilledRunsPart) << GetParam().what << ": " << name;
    }
    // The two others are the report and the file of the other computer's run.
    EXPECT_EQ(m.files.Count(), GetParam().held.size() + 2) << GetParam().what << ": nothing else left";
    EXPECT_EQ(m.files.OpenCount(), 0) << GetParam().what;
}

// The first free name is taken, so holding only the second changes nothing. After four names the
// tries end: with those four held, ~01f4002e is still free, yet the report is written directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTest,
    testing::Values(LeftoverCase{"none", {}, "~01f4002a"},
                    LeftoverCase{"the first name held", {"~01f4002a"}, "~01f4002b"},
                    LeftoverCase{"the second alone held", {"~01f4002b"}, "~01f4002a"},
                    LeftoverCase{"three held", {"~01f4002a", "~01f4002b", "~01f4002c"}, "~01f4002d"},
                    LeftoverCase{"every name tried held: written directly", kTemporaryNames, nullptr},
                    LeftoverCase{"every name and the next held: written directly",
                                 {"~01f4002a", "~01f4002b", "~01f4002c", "~01f4002d", "~01f4002e"},
                                 nullptr}),
    [](const testing::TestParamInfo<LeftoverCase>& info) { return CaseName(info.param.what); });

// Where no report is written, or the earlier one is kept, or an interactive
// save replaces it, the files of killed runs are left as they are all the same.
TEST_F(FilesFixture, LeftoversStayWhateverTheWriteDoes) {
    const struct {
        const char* what;
        bool unattended;
        std::size_t held;  // of the names tried, from the first
        std::function<void(platform::fake::FakeFiles&, const std::string&)> setUp;
        const char* outcome;  // the error, "taken" when a report was there, or "no error"
        const char* report;   // what is at the report's path afterwards; none: nothing
    } cases[] = {
        {"the report's name taken", true, 4, [](auto& f, auto& p) { f.AddFile(p, "first"); }, "taken", "first"},
        {"taken by another run while written directly", true, 4,
         [](auto& f, auto&) {
             // The hook runs for creates in general, so it waits for the report's own name, which
             // comes up once the four held names have been tried.
             f.beforeCreate = [&f](const std::string& created) {
                 if (created == "C:\\r\\PC7_inv.txt" && !f.Find(created)) f.AddFile(created, "the other run's");
             };
         },
         "taken", "the other run's"},
        {"full disk", true, 4, [](auto& f, auto&) { f.LimitSpace(4); }, "Stream write error", nullptr},
        {"creates refused", true, 4, [](auto& f, auto& p) { f.RefuseCreatesIn(p.substr(0, p.rfind('\\') + 1)); },
         "Cannot create file C:\\r\\PC7_inv.txt", nullptr},
        {"interactive: the earlier file kept", false, 4, [](auto&, auto&) {}, "Cannot create file C:\\SystemData.txt",
         "the earlier report"},
        {"interactive: replaced through the second name", false, 1, [](auto&, auto&) {}, "no error", "ten lines"},
    };
    // Every row gets a machine of its own, as limits, refusals and hooks would otherwise carry
    // over into the next one. The fixture's machine is not used.
    for (const auto& c : cases) {
        FakeMachine machine;
        auto& files = machine.files;
        const std::string folder = c.unattended ? "C:\\r\\" : "C:\\";
        const std::string path = folder + (c.unattended ? "PC7_inv.txt" : "SystemData.txt");
        for (std::size_t i = 0; i < c.held; ++i) files.AddFile(folder + kTemporaryNames[i], kKilledRunsPart);
        // An interactive save has an earlier report to lose, so it does not fall back to writing
        // directly. With the four names held it gives up with an error and keeps that report; with
        // one held it goes through the second name.
        if (!c.unattended) files.AddFile(path, "the earlier report");
        c.setUp(files, path);
        const auto leftovers = [&] {
            std::vector<std::string> entries;
            for (const auto& held : files.Paths()) {
                // The report itself is left out, since its change is judged separately below. Its
                // path is put in small letters to match the fake's list.
                if (held != platform::fake::LowerCase(path)) entries.push_back(held + "=" + files.Find(held)->bytes);
            }
            return entries;
        };
        const std::vector<std::string> before = leftovers();
        std::string outcome = "no error";
        if (c.unattended) {
            const platform::Expected<bool> written = report::WriteIfAbsent(files, path, "ten lines");
            // WriteIfAbsent has three outcomes: an error, true for a report written, and false for
            // one that was already there.
            outcome = !written.ok() ? written.error().message : written.value() ? "no error" : "taken";
        } else if (const platform::Status written = report::WriteReplacing(files, path, "ten lines"); !written.ok()) {
            outcome = written.error().message;
        }
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(leftovers(), before) << c.what;
        const auto* report = files.Find(path);
        // Both sides turn a null into "none", because neither a missing file nor a null pointer
        // can be compared as text.
        EXPECT_EQ(report != nullptr ? report->bytes : "none", c.report != nullptr ? c.report : "none") << c.what;
        EXPECT_EQ(files.OpenCount(), 0) << c.what;
    }
}

}  // namespace
