#include <gtest/gtest.h>

#include <stdexcept>

#include "collect/collection.h"
#include "report/report_file.h"
#include "report/report_path.h"
#include "report/report_text.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

// The report of a whole collection on machine m, as phase 2 would build it.
std::string ReportOf(FakeMachine& m, std::uint32_t loopMs = 1200) {
    collect::Summary summary;
    collect::TPowersock powersock(m.sockets);
    EXPECT_TRUE(collect::CollectPhase1(m.os, powersock, summary).ok());
    collect::CollectPhase2(m.os, [&] { m.clock.AdvanceMs(loopMs); }, true, summary);
    return report::BuildReport(summary, m.clock.now(), m.locale);
}

TEST(GoldenReport, NtMachine) {
    FakeMachine m;
    FakeMachine::MakeNt(m);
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
    EXPECT_EQ(Hex(actual), Hex(expected));
}

TEST(GoldenReport, Windows9xMachineWithARating) {
    FakeMachine m;
    FakeMachine::Make9x(m);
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
    EXPECT_EQ(Hex(report::BuildReport(summary, m.clock.now(), m.locale)), Hex(expected));
}

struct DateCase {
    std::uint16_t hour, minute, second, milliseconds;
    const char* text;
};

class DateLineTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateLineTest, LeavesTheTimeOutOnlyAtExactlyMidnight) {
    FakeMachine m;
    m.clock.Set(GetParam().hour, GetParam().minute, GetParam().second, GetParam().milliseconds);
    EXPECT_EQ(report::DateTimeText(m.clock.now(), m.locale), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateLineTest,
                         testing::Values(DateCase{0, 0, 0, 0, "31.12.2026"},
                                         DateCase{0, 0, 0, 1, "31.12.2026 0:00:00"},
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPathTest,
    testing::Values(PathCase{"\\\\server\\share\\inv.txt", "PC7", "\\\\server\\share\\PC7_inv.txt"},
                    PathCase{"C:\\Reports\\", "PC7", "C:\\Reports\\PC7_"},
                    PathCase{"inv.txt", "PC7", "PC7_inv.txt"},
                    PathCase{"D:inv.txt", "PC7", "D:PC7_inv.txt"},
                    PathCase{"C:\\a:b\\c", "PC7", "C:\\a:b\\PC7_c"},
                    PathCase{"", "PC7", "PC7_"},
                    PathCase{"C:\\x.txt", "", "C:\\_x.txt"},
                    PathCase{"C:\\Some Folder\\inv.txt", "PC 7", "C:\\Some Folder\\PC 7_inv.txt"}));

TEST(ReportPath, IsCutTo255Characters) {
    const std::string folder = "C:\\" + std::string(300, 'f') + "\\";
    const std::string path = report::MakeReportPath(folder + "inv.txt", "PC7");
    EXPECT_EQ(path, (folder + "PC7_inv.txt").substr(0, 255));
}

struct FilesFixture : testing::Test {
    FakeMachine m;
    std::string Error(const std::function<platform::Status()>& write) {
        const platform::Status status = write();
        return status.ok() ? "no error" : status.error().message;
    }
    static platform::Status StatusOf(const platform::Expected<bool>& written) {
        return written.ok() ? platform::Status() : platform::Status(written.error());
    }
};

TEST_F(FilesFixture, ADirectoryIsNoFile) {
    m.files.AddDirectory("C:\\Reports\\PC7_inv.txt");
    m.files.AddFile("C:\\Reports\\PC8_inv.txt", "x");
    EXPECT_FALSE(report::FileExists(m.files, "C:\\Reports\\PC7_inv.txt"));
    EXPECT_TRUE(report::FileExists(m.files, "c:\\reports\\pc8_inv.txt"));
    EXPECT_FALSE(report::FileExists(m.files, "C:\\Reports\\PC9_inv.txt"));
}

TEST_F(FilesFixture, ReplacingOverwritesAnEarlierFile) {
    m.files.AddFile("C:\\SystemData.txt", "an older and longer report");
    ASSERT_TRUE(report::WriteReplacing(m.files, "C:\\SystemData.txt", "new").ok());
    EXPECT_EQ(m.files.Find("C:\\SystemData.txt")->bytes, "new");
    EXPECT_EQ(m.files.OpenCount(), 0);
}

TEST_F(FilesFixture, WritingIfAbsentNeverOverwrites) {
    m.files.AddFile("C:\\r\\PC7_inv.txt", "first");
    EXPECT_FALSE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "second").value());
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt")->bytes, "first");
}

TEST_F(FilesFixture, ARunThatLosesTheRaceWritesNothing) {
    m.files.beforeCreate = [&](const std::string& path) {
        if (!m.files.Find(path)) m.files.AddFile(path, "the other run's report");
    };
    EXPECT_FALSE(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "mine").value());
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt")->bytes, "the other run's report");
}

struct CreateFailureCase {
    const char* what;
    bool unattended;
    std::function<void(platform::fake::FakeFiles&, const std::string&)> setUp;
};

class CreateFailureTest : public FilesFixture, public testing::WithParamInterface<CreateFailureCase> {};

TEST_P(CreateFailureTest, SaysWhichFileCantBeCreated) {
    const std::string path = "C:\\r\\PC7_inv.txt";
    GetParam().setUp(m.files, path);
    const std::string error = Error([&] {
        if (GetParam().unattended) return StatusOf(report::WriteIfAbsent(m.files, path, "text"));
        return report::WriteReplacing(m.files, path, "text");
    });
    EXPECT_EQ(error, "Cannot create file " + path) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateFailureTest,
    testing::Values(CreateFailureCase{"refused", true, [](auto& f, auto& p) { f.RefuseCreate(p); }},
                    CreateFailureCase{"refused", false, [](auto& f, auto& p) { f.RefuseCreate(p); }},
                    CreateFailureCase{"a directory", true, [](auto& f, auto& p) { f.AddDirectory(p); }},
                    CreateFailureCase{"a directory", false, [](auto& f, auto& p) { f.AddDirectory(p); }}));

TEST_F(FilesFixture, AShortWriteInTheInteractiveRunKeepsWhatWasWritten) {
    m.files.LimitSpace(4);
    EXPECT_EQ(Error([&] { return report::WriteReplacing(m.files, "C:\\SystemData.txt", "0123456789"); }),
              "Stream write error");
    EXPECT_EQ(m.files.Find("C:\\SystemData.txt")->bytes, "0123");
    EXPECT_EQ(m.files.OpenCount(), 0);
}

TEST_F(FilesFixture, AShortWriteInTheUnattendedRunLeavesNoPartialReport) {
    m.files.LimitSpace(4);
    EXPECT_EQ(Error([&] { return StatusOf(report::WriteIfAbsent(m.files, "C:\\r\\PC7_inv.txt", "0123456789")); }),
              "Stream write error");
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt"), nullptr);
    EXPECT_EQ(m.files.OpenCount(), 0);
}

}  // namespace
