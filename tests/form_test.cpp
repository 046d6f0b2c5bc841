// The window's handlers and the whole program run in virtual time.
#include <gtest/gtest.h>

#include "app/program.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"
#include "support/virtual_window_system.h"
#include "ui/form1.h"

namespace {

using namespace testing_support;

const std::string kReport = "\\\\server\\share\\PC7_inv.txt";

struct ButtonStates {
    bool b1, b2, b3;
    bool operator==(const ButtonStates& o) const { return b1 == o.b1 && b2 == o.b2 && b3 == o.b3; }
};
std::ostream& operator<<(std::ostream& os, const ButtonStates& s) { return os << s.b1 << s.b2 << s.b3; }
ButtonStates Buttons(const ui::TForm1& f) { return {f.Button1.Enabled(), f.Button2.Enabled(), f.Button3.Enabled()}; }
constexpr ButtonStates kEnabled{true, true, true};
constexpr ButtonStates kDisabled{false, false, false};

// An interactive window on a fake machine, driven the way its events arrive.
struct FormFixture : testing::Test {
    FakeMachine m;
    ui::TApplication application{m.boxes};
    VirtualWindowSystem windows{m.clock};
    std::unique_ptr<ui::TForm1> form;

    void Open(std::vector<std::string> arguments = {}) {
        application.Title = Cp1251("Сбор данных");
        form = std::make_unique<ui::TForm1>(m.os, std::move(arguments));
        form->busyLoop = [this] { m.clock.AdvanceMs(1200); };
        windows.Attach(application, *form);
    }
};

TEST_F(FormFixture, StartsEmptyWithButtonsEnabledAndTimersOff) {
    m.MakeNt();
    Open();
    form->FormShow();
    windows.RunUntilIdle();
    for (collect::Field* f : {&form->StaticText1, &form->StaticText2, &form->StaticText3, &form->StaticText4,
                              &form->StaticText5, &form->StaticText6, &form->StaticText7}) {
        EXPECT_EQ(f->Text(), "");
    }
    EXPECT_EQ(form->Label2.Text(), Cp1251("Частота (МГц)"));
    EXPECT_EQ(form->Label9.Text(), Cp1251("Мб"));
    EXPECT_EQ(Buttons(*form), kEnabled);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_EQ(form->Timer1.Interval(), 1000u);
    EXPECT_EQ(form->Timer2.Interval(), 500u);
    EXPECT_EQ(windows.ticks, 0);
}

TEST_F(FormFixture, PhaseOneFillsEverythingButTheClockAndWaits) {
    m.MakeNt();
    Open();
    windows.Click(form->Button1);
    EXPECT_EQ(form->StaticText1.Text(), "PC7");
    EXPECT_EQ(form->StaticText3.Text(), "192.168.0.7");
    EXPECT_EQ(form->StaticText5.Text(), "??????");
    EXPECT_EQ(form->StaticText6.Text(), "512");
    EXPECT_EQ(form->StaticText7.Text(), "120");
    EXPECT_EQ(form->Label9.Text(), Cp1251("Гб"));
    EXPECT_EQ(Buttons(*form), kDisabled);
    EXPECT_TRUE(form->Timer2.Enabled());
    EXPECT_EQ(form->summary.ReportPath, "PC7_");

    windows.Click(form->Button1);  // disabled: nothing happens
    windows.RunUntilIdle();
    EXPECT_EQ(m.clock.MsSinceStart(), 500u);
    EXPECT_EQ(form->StaticText5.Text(), "2400");
    EXPECT_EQ(Buttons(*form), kEnabled);
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_EQ(windows.ticks, 1);
    EXPECT_EQ(m.files.Count(), 0u) << "the interactive run saves only on request";
}

TEST_F(FormFixture, SavingWritesAndReplacesTheFixedFile) {
    m.Make9x();
    Open();
    windows.Click(form->Button2);
    const std::string before = m.files.Find("C:\\SystemData.txt")->bytes;
    EXPECT_NE(before.find(Cp1251("PR (~)   :  ~МГц\r\n")), std::string::npos);
    windows.Click(form->Button1);
    windows.RunUntilIdle();
    windows.Click(form->Button2);
    const std::string after = m.files.Find("C:\\SystemData.txt")->bytes;
    EXPECT_NE(after.find(Cp1251("PR (~)   : 98 ~МГц\r\n")), std::string::npos);
    EXPECT_NE(after.find("OLDPC"), std::string::npos);
    EXPECT_FALSE(windows.closed);
}

TEST_F(FormFixture, ASecondCollectionKeepsTheRatingCaptionAndSmallDiskTexts) {
    m.Make9x();
    Open();
    windows.Click(form->Button1);
    windows.RunUntilIdle();
    m.registry.SetDword(kProcessorKey, "~MHz", 350);
    m.drives.capacities = {{3, 1000000}};
    windows.Click(form->Button1);
    windows.RunUntilIdle();
    EXPECT_EQ(form->StaticText5.Text(), "350");
    EXPECT_EQ(form->Label2.Text(), Cp1251("PR (~МГц)"));
    EXPECT_EQ(form->StaticText7.Text(), "540");
    EXPECT_EQ(form->Label9.Text(), Cp1251("Мб"));
}

TEST_F(FormFixture, AFailureInPhaseOneLeavesTheButtonsDisabledAndTimer2Off) {
    m.MakeNt();
    m.registry.SetValue(kWindowsNtKey, "ProductName", platform::kRegBinary, {'X', 'P', 0});
    Open();
    windows.Click(form->Button1);
    windows.RunUntilIdle();
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    EXPECT_EQ(m.boxes.shown[0].text, "Invalid data type for 'ProductName'") << "a quote sorts before the full stop";
    EXPECT_EQ(m.boxes.shown[0].title, Cp1251("Сбор данных"));
    EXPECT_EQ(m.boxes.shown[0].icon, platform::BoxIcon::Error);
    EXPECT_EQ(m.boxes.shown[0].owner, platform::BoxOwner::Application);
    EXPECT_EQ(m.boxes.shown[0].textOrigin, platform::TextOrigin::System) << "a message may hold a path";
    EXPECT_EQ(Buttons(*form), kDisabled);
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_EQ(form->StaticText1.Text(), "PC7");
    EXPECT_EQ(form->StaticText3.Text(), "192.168.0.7");
    EXPECT_EQ(form->StaticText5.Text(), "??????");
    EXPECT_EQ(form->StaticText6.Text(), "");
}

TEST_F(FormFixture, AFailedSaveIsShownAndTheButtonsStay) {
    m.files.RefuseCreatesIn("C:\\");
    Open();
    windows.Click(form->Button2);
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    EXPECT_EQ(m.boxes.shown[0].text, "Cannot create file C:\\SystemData.txt.");
    EXPECT_EQ(Buttons(*form), kEnabled);
}

TEST_F(FormFixture, TheAboutBoxHasEightLines) {
    Open();
    windows.Click(form->Button3);
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    const auto& box = m.boxes.shown[0];
    EXPECT_EQ(box.title, Cp1251("Сбор сведений о компьютере"));
    EXPECT_EQ(box.icon, platform::BoxIcon::None);
    EXPECT_EQ(box.owner, platform::BoxOwner::MainWindow);
    EXPECT_EQ(box.textOrigin, platform::TextOrigin::Program);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = box.text.find("\r\n", start)) != std::string::npos; start = at + 2) {
        lines.push_back(box.text.substr(start, at - start));
    }
    lines.push_back(box.text.substr(start));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], Cp1251("Velmora v.2.3 для Win9X/ME/NT/XP"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].find_first_not_of(' '), 3u) << "three blanks before the credit";
    EXPECT_EQ(lines[3].find_first_not_of(' '), 4u) << "four blanks before the contact";
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], Cp1251("Прочтите ReadMe.txt для справки"));
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7].rfind(Cp1251("А также посетите сайт "), 0), 0u);
}

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(ui::ErrorBoxText("Stream write error"), "Stream write error.");
    EXPECT_EQ(ui::ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ui::ErrorBoxText("Why?"), "Why?.");
    EXPECT_EQ(ui::ErrorBoxText("a-"), "a-");
    EXPECT_EQ(ui::ErrorBoxText("path\\"), "path\\.");
    EXPECT_EQ(ui::ErrorBoxText("\xED\xE5\xF2"), "\xED\xE5\xF2.");
    EXPECT_EQ(ui::ErrorBoxText(""), "");
}

// The whole program from entry to exit, in virtual time.
struct ProgramFixture : testing::Test {
    FakeMachine m;
    VirtualWindowSystem windows{m.clock};
    std::vector<ButtonStates> statesBeforeTicks;
    int exitCode = -1;

    void Run(const std::string& argument) {
        if (!argument.empty()) m.SetArgument(argument);
        windows.onShown = [this](ui::TForm1& f) { f.busyLoop = [this] { m.clock.AdvanceMs(1200); }; };
        windows.beforeTick = [this](ui::TForm1& f) { statesBeforeTicks.push_back(Buttons(f)); };
        exitCode = app::RunProgram(m.os, windows).value();
    }
};

TEST_F(ProgramFixture, TheUnattendedRunWritesOneReportAndCloses) {
    m.MakeNt();
    Run("\\\\server\\share\\inv.txt");
    EXPECT_TRUE(windows.closed);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(m.clock.MsSinceStart(), 1500u);
    EXPECT_EQ(statesBeforeTicks, (std::vector<ButtonStates>{kEnabled, kDisabled}));
    ASSERT_NE(m.files.Find(kReport), nullptr);
    EXPECT_EQ(m.files.Find(kReport)->bytes.substr(0, 30), Cp1251("Данные на 31.12.2026 9:05:08\r\n"));
    EXPECT_TRUE(m.boxes.shown.empty());
    EXPECT_EQ(m.sockets.users, 0) << "the sockets library is released with the window";
}

TEST_F(ProgramFixture, ASecondUnattendedRunWritesNothingAndStillCloses) {
    m.Make9x();
    m.files.AddFile("\\\\server\\share\\OLDPC_inv.txt", "the first run's report");
    bool loopRan = false;
    m.SetArgument("\\\\server\\share\\inv.txt");
    windows.onShown = [&](ui::TForm1& f) { f.busyLoop = [&] { loopRan = true; }; };
    exitCode = app::RunProgram(m.os, windows).value();
    EXPECT_TRUE(windows.closed);
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(loopRan) << "no rating for a report that is not written";
    EXPECT_EQ(m.files.Find("\\\\server\\share\\OLDPC_inv.txt")->bytes, "the first run's report");
    EXPECT_EQ(m.files.Count(), 1u);
}

TEST_F(ProgramFixture, AQuotedTemplateWithBlanksIsOneArgument) {
    m.MakeNt();
    Run("\"C:\\Inventory Reports\\inv.txt\" ignored second");
    EXPECT_NE(m.files.Find("C:\\Inventory Reports\\PC7_inv.txt"), nullptr);
    EXPECT_EQ(m.files.Count(), 1u);
}

TEST_F(ProgramFixture, EmptyQuotesAloneMakeTheRunInteractive) {
    m.MakeNt();
    Run("\"\"");
    EXPECT_FALSE(windows.closed);
    EXPECT_EQ(windows.ticks, 0);
    EXPECT_EQ(m.files.Count(), 0u);
}

TEST_F(ProgramFixture, AFailedUnattendedWriteLeavesTheWindowOpen) {
    m.MakeNt();
    m.files.LimitSpace(100);
    Run("C:\\r\\inv.txt");
    EXPECT_FALSE(windows.closed);
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    EXPECT_EQ(m.boxes.shown[0].text, "Stream write error.");
    EXPECT_EQ(m.files.Find("C:\\r\\PC7_inv.txt"), nullptr) << "no partial report remains";
}

TEST_F(ProgramFixture, AReportPathNamingADirectoryFailsAndStaysOpen) {
    m.MakeNt();
    m.files.AddDirectory("C:\\r\\PC7_inv.txt");
    Run("C:\\r\\inv.txt");
    EXPECT_FALSE(windows.closed);
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    EXPECT_EQ(m.boxes.shown[0].text, "Cannot create file C:\\r\\PC7_inv.txt.");
}

TEST_F(ProgramFixture, WithoutASocketsLibraryTheUnattendedRunWritesItsReport) {
    m.Make95WithoutNetworking();
    Run("\\\\server\\share\\inv.txt");
    EXPECT_TRUE(m.boxes.shown.empty());
    EXPECT_TRUE(windows.closed);
    EXPECT_EQ(exitCode, 0);
    const auto* report = m.files.Find("\\\\server\\share\\PC95_inv.txt");
    ASSERT_NE(report, nullptr);
    EXPECT_NE(report->bytes.find(Cp1251("\r\nIP-адрес : нет TCP/IP\r\n")), std::string::npos) << report->bytes;
}

TEST_F(ProgramFixture, WithoutASocketsLibraryTheInteractiveRunShowsNoTcpIp) {
    m.Make95WithoutNetworking();
    windows.onShown = [this](ui::TForm1& f) {
        f.busyLoop = [this] { m.clock.AdvanceMs(1200); };
        windows.Click(f.Button1);
        windows.RunUntilIdle();
        EXPECT_EQ(f.StaticText3.Text(), Cp1251("нет TCP/IP"));
        EXPECT_EQ(f.StaticText1.Text(), "PC95");
        windows.Click(f.Button2);
        f.Close();
    };
    exitCode = app::RunProgram(m.os, windows).value();
    EXPECT_TRUE(m.boxes.shown.empty());
    EXPECT_EQ(exitCode, 0);
    const auto* report = m.files.Find("C:\\SystemData.txt");
    ASSERT_NE(report, nullptr);
    EXPECT_NE(report->bytes.find(Cp1251("\r\nIP-адрес : нет TCP/IP\r\n")), std::string::npos) << report->bytes;
}

TEST_F(ProgramFixture, SocketsThatCantStartEndTheProgramAtOnce) {
    m.sockets.startupWorks = false;
    Run("C:\\r\\inv.txt");
    ASSERT_EQ(m.boxes.shown.size(), 1u);
    EXPECT_EQ(m.boxes.shown[0].text, "Initializaton of windows sockets failed.");
    EXPECT_EQ(m.boxes.shown[0].title, Cp1251("Сбор данных"));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(m.files.Count(), 0u);
}

}  // namespace
