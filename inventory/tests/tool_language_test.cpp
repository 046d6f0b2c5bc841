// The tool in either language, and its list of every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/cli/tool.h"
#include "inventory/system/real_file_system.h"
#include "report_lines.h"
#include "temp_folder.h"
#include "tool_run.h"
#include "support/cp1251.h"
#include "texts/literals.h"

namespace {

using inventory::Language;
using inventory::testing::FakeFileSystem;

using inventory::testing::Outcome;

// The terminal flag is left false, so progress lines never mix into err and the messages can be
// compared exactly. The day stays TestHost's fixed one; the language set here is what the tool
// falls back on when no --lang is given.
Outcome RunIn(Language environment, inventory::FileSystem& files, const std::vector<std::string>& arguments) {
    inventory::Host host = inventory::testing::TestHost();
    host.language = environment;
    return inventory::testing::RunTool(files, arguments, host);
}

// The other lines stay as TypicalLines gives them, so two reports of one computer differ only in
// date, memory and disk. The values are strings so that a test can pass one that can't be read,
// such as "someday" for the date or "lots" for the memory.
std::string Report(const std::string& computer, const std::string& date, const std::string& memoryMB,
                   const std::string& diskGB = "120") {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + date;
    lines[2] = texts::kReportComputer + computer;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    lines[8] = texts::kReportDisks + diskGB + texts::kGigabytes;
    return inventory::testing::Joined(lines);
}

// Cuts before the '\n' only, so a CSV line keeps its '\r'; the headings expected below end in one
// for that reason. Text without a line end comes back whole, since find then gives npos.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(InventoryToolLanguage, SpeaksTheLanguageAskedElseTheEnvironments) {
    const std::string english =
        "\xEF\xBB\xBF"
        "Computer,Report date,OS,IP address,Processor,Clock MHz,Clock is an estimate,"
        "Memory MB,Disk GB,Reports,First seen,Changed,\"Age, days\",Stale,File\r";
    const std::string russian =
        "\xEF\xBB\xBF"
        "Компьютер;Дата отчёта;ОС;IP-адрес;Процессор;\"Частота, МГц\";"
        "Частота оценена;\"Память, Мб\";\"Диски, Гб\";Отчётов;Впервые;Изменения;"
        "\"Возраст, дней\";Устарел;Файл\r";
    // heading is a reference to one of the two strings above, so they must outlive the table. A
    // --lang beats the environment, and of two the last one holds: "--lang ru --lang en" speaks
    // English.
    const struct {
        Language environment;
        std::vector<std::string> arguments;
        const std::string& heading;
        const char* summary;
    } cases[] = {
        {Language::English, {}, english, "1 report read, 0 skipped\n"},
        {Language::Russian, {}, russian, "прочитан 1 отчёт, пропущено: 0\n"},
        {Language::English, {"--lang", "ru"}, russian, "прочитан 1 отчёт, пропущено: 0\n"},
        {Language::Russian, {"--lang=en"}, english, "1 report read, 0 skipped\n"},
        {Language::Russian, {"--lang", "ru", "--lang", "en"}, english, "1 report read, 0 skipped\n"},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.AddFile("share/PC1.txt", inventory::testing::TypicalReport());
        std::vector<std::string> arguments = c.arguments;
        // Added after the case's own arguments, so that even a case with none has a front() for
        // the trace below.
        arguments.insert(arguments.end(), {"--csv", "t.csv", "share"});
        const Outcome run = RunIn(c.environment, files, arguments);
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.summary);
        EXPECT_EQ(FirstLine(*files.Written("t.csv")), c.heading);
    }
}

TEST(InventoryToolLanguage, WordsInTheCellsFollowTheLanguage) {
    FakeFileSystem files;
    files.AddFile("inv/a/PC1.txt", Report("PC1", "01.01.2026", "256"));
    files.AddFile("inv/b/PC1.txt", Report("PC1", "01.02.2026", "512"));
    ASSERT_EQ(RunIn(Language::English, files, {"--lang", "ru", "--stale", "30", "--csv", "t.csv", "-r", "inv"}).status,
              0);
    const std::string csv = *files.Written("t.csv");
    // Dates stay ISO; the clock is the registry's, so not an estimate; ";"
    // between cells, as a Russian-locale spreadsheet splits.
    EXPECT_NE(csv.find("\r\nPC1;2026-02-01;Microsoft Windows XP версия 5.1;192.168.0.7;"), std::string::npos) << csv;
    // Two reports, first seen on 1 January. From 1 February 2026 to the host's 10 January 2027 is
    // 343 days (365 less 22), past the limit of 30 and so stale. The path is relative to inv, the
    // folder given.
    EXPECT_NE(csv.find(";2400;нет;512;120;2;2026-01-01;память 256 → 512;343;да;b/PC1.txt\r\n"), std::string::npos)
        << csv;

    // For older spreadsheets every Russian text in Windows-1251, and a decimal comma.
    files.AddFile("inv/b/PC2.txt", Report("PC2", "01.02.2026", "512", "2,15"));
    // No --lang this time: the Russian comes from the environment. PC1's reports are still there,
    // so its row tells the same change in the other encoding.
    ASSERT_EQ(RunIn(Language::Russian, files, {"--cp1251", "--csv", "w.csv", "-r", "inv"}).status, 0);
    const std::string windows = *files.Written("w.csv");
    // In Windows-1251 each letter is one byte: 9 for the first word, 1 for ";", 4, 1 for the space
    // and 4 more make 19. Comparing from byte 0 also shows that no byte order mark comes first.
    EXPECT_EQ(windows.substr(0, 19), testing_support::Cp1251("Компьютер;Дата отчё"));
    // Windows-1251 has no arrow character, so the change is written with "->".
    EXPECT_NE(windows.find(testing_support::Cp1251(";2400;нет;512;120;2;2026-01-01;память 256 -> 512;")),
              std::string::npos);
    EXPECT_NE(windows.find(testing_support::Cp1251(";2400;нет;512;2,15;1;2026-02-01;;")), std::string::npos);
}

TEST(InventoryToolLanguage, EveryMessageOnStandardErrorFollowsIt) {
    FakeFileSystem files;
    files.AddFile("share/PC1.txt", inventory::testing::TypicalReport());
    files.AddFile("share/PC2.txt", inventory::testing::TypicalReport().substr(0, 60));
    files.AddFile("share/PC3.txt", Report("PC3", "someday", "512"));
    files.AddFile("share/PC4.txt", Report("PC4", "01.01.2026", "lots"));
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"share"},
         1,
         "velmora-inventory: share/PC2.txt: пропущен: неполный отчёт: строк 2 из 10\n"
         "velmora-inventory: share/PC3.txt: предупреждение: не удалось разобрать дату отчёта: \"someday\"\n"
         "velmora-inventory: share/PC4.txt: пропущен: повреждённый отчёт: строка 8: память не целое число\n"},
        {{"--bogus", "share"},
         2,
         "velmora-inventory: неизвестный параметр --bogus\nСправка: 'velmora-inventory --help'.\n"},
        {{"share", "--csv"}, 2, "velmora-inventory: для --csv требуется имя файла\n"},
        {{"--stale", "soon", "share"}, 2, "velmora-inventory: для --stale требуется число дней, а не \"soon\"\n"},
        {{"nowhere"}, 2, "velmora-inventory: nowhere: нет такой папки или файла\n"},
        {{"--csv", "x", "--changes", "./x", "share"},
         2,
         "velmora-inventory: --csv и --changes указывают на один и тот же файл\n"},
        // The language asked for holds for what comes before it.
        {{"--bogus", "--lang", "en", "share"},
         2,
         "velmora-inventory: unknown option --bogus\nTry 'velmora-inventory --help'.\n"},
        // A language it does not know is told in the environment's.
        {{"--lang", "de", "share"}, 2, "velmora-inventory: для --lang требуется ru или en, а не \"de\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Outcome run = RunIn(Language::Russian, files, c.arguments);
        EXPECT_EQ(run.status, c.status);
        // Compared as a prefix, so a case may leave out the hint that follows a usage error. An
        // err shorter than expected still fails, as substr takes only what there is.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
}

// The tool's words around the system's own, which it gives as the system does.
TEST(InventoryToolLanguage, AFileSystemFailureIsToldInItToo) {
    inventory::testing::TempFolder temp;
    temp.Write("share/PC1.txt", inventory::testing::TypicalReport());
    // The real file system is used because the last words of the message are the operating
    // system's own; here they stay English while the tool speaks Russian.
    inventory::RealFileSystem files;
    const std::string csv = (temp.path() / "missing" / "t.csv").string();
    const Outcome run = RunIn(Language::Russian, files, {"--csv", csv, (temp.path() / "share").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-inventory: " + csv + ": не записан: не удалось создать: No such file or directory\n");
}

TEST(InventoryToolLanguage, HelpInEitherLanguageNamesEveryOption) {
    FakeFileSystem files;
    // Both runs start from a Russian environment, so the English text shows that --lang counts for
    // the help too.
    const Outcome english = RunIn(Language::Russian, files, {"--lang", "en", "--help"});
    const Outcome russian = RunIn(Language::Russian, files, {"--help"});
    EXPECT_EQ(FirstLine(english.out), "Usage: velmora-inventory [options] FOLDER|REPORT...");
    EXPECT_EQ(FirstLine(russian.out), "Использование: velmora-inventory [параметры] ПАПКА|ОТЧЁТ...");
    // The option names are the same in both texts; only the words around them are translated.
    for (const char* option :
         {"--csv", "--html", "--changes", "--decreases-since", "--separator", "--cp1251", "-r, --recursive",
          "--no-recursive", "--all", "--as-of", "--stale", "--lang ru|en", "-h, -?, --help", "/?", "-V, --version"}) {
        EXPECT_NE(english.out.find(option), std::string::npos) << option;
        EXPECT_NE(russian.out.find(option), std::string::npos) << option;
    }
}

TEST(InventoryToolChanges, WritesEveryChangeOfEveryComputerNewestFirst) {
    FakeFileSystem files;
    // PC1 lost a module in March and had it back in May; PC2 got a bigger
    // disk; PC3 was seen once; a copy of a report changes nothing.
    files.AddFile("inv/2026-01/PC1.txt", Report("PC1", "15.01.2026", "1024"));
    files.AddFile("inv/2026-01/PC2.txt", Report("PC2", "15.01.2026", "512", "80"));
    files.AddFile("inv/2026-01/PC3.txt", Report("PC3", "15.01.2026", "512"));
    files.AddFile("inv/2026-03/PC1.txt", Report("PC1", "15.03.2026", "512"));
    files.AddFile("inv/2026-03/copy.txt", Report("PC1", "15.03.2026", "512"));
    files.AddFile("inv/2026-05/PC1.txt", Report("PC1", "15.05.2026", "1024"));
    files.AddFile("inv/2026-05/PC2.txt", Report("PC2", "15.05.2026", "512", "160"));
    // There is no -r here, yet the reports in the folders below inv are found: going down into
    // them is the default.
    const Outcome run = RunIn(Language::English, files, {"--changes", "c.csv", "inv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Newest date first, and within one date by computer: PC1 before PC2 on 15 May. The last
    // column says yes only for 1024 to 512, where the new value is the smaller. PC3, with its
    // single report, has no row.
    EXPECT_EQ(*files.Written("c.csv"),
              "\xEF\xBB\xBF"
              "Computer,Date,Field,Old,New,Decrease\r\n"
              "PC1,2026-05-15,memory,512,1024,no\r\n"
              "PC2,2026-05-15,disk,80,160,no\r\n"
              "PC1,2026-03-15,memory,1024,512,yes\r\n");
    // The table's files come beside it, as without it.
    EXPECT_TRUE(files.Written("inventory.csv"));
    EXPECT_TRUE(files.Written("inventory.html"));

    // One row per file, and the changes still per computer.
    ASSERT_EQ(RunIn(Language::Russian, files, {"--all", "--changes", "r.csv", "--csv", "t.csv", "-r", "inv"}).status,
              0);
    // The same three changes: field names, yes and no, and the separator follow the language,
    // while dates and numbers stay as they were.
    EXPECT_EQ(*files.Written("r.csv"),
              "\xEF\xBB\xBF"
              "Компьютер;Дата;Поле;Было;Стало;Уменьшение\r\n"
              "PC1;2026-05-15;память;512;1024;нет\r\n"
              "PC2;2026-05-15;диски;80;160;нет\r\n"
              "PC1;2026-03-15;память;1024;512;да\r\n");
}

}  // namespace
