// Pins every Windows-1251 literal to its readable text, so that no editor or
// compiler setting can change a byte unnoticed.
#include "texts/literals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "support/cp1251.h"

namespace {

using testing_support::Cp1251;
using testing_support::Hex;

struct LiteralCase {
    const char* name;
    const char* bytes;
    const char* readable;  // UTF-8
};

class LiteralsTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralsTest, HoldsTheWindows1251BytesOfItsText) {
    const std::string expected = Cp1251(GetParam().readable);
    EXPECT_EQ(Hex(GetParam().bytes), Hex(expected)) << GetParam().name;
}

#define LITERAL(name, text) \
    LiteralCase { #name, texts::name, text }

const LiteralCase kReportLiterals[] = {LITERAL(kReportDateHeading, "Данные на "),
                                       LITERAL(kReportComputer, "Компьютер: "),
                                       LITERAL(kReportSystem, "ОС       : "),
                                       LITERAL(kReportAddress, "IP-адрес : "),
                                       LITERAL(kReportProcessor, "Процессор: "),
                                       LITERAL(kReportFrequency, "Частота  : "),
                                       LITERAL(kReportMHz, " МГц"),
                                       LITERAL(kReportRating, "PR (~)   : "),
                                       LITERAL(kReportRatingMHz, " ~МГц"),
                                       LITERAL(kReportMemory, "Память   : "),
                                       LITERAL(kReportMegabytes, " Мб"),
                                       LITERAL(kReportDisks, "HDDs     : ")};
INSTANTIATE_TEST_SUITE_P(Report, LiteralsTest, testing::ValuesIn(kReportLiterals));

const LiteralCase kSummaryLiterals[] = {LITERAL(kClockPending, "??????"),
                                        LITERAL(kClockNotMeasured, "~0 !"),
                                        LITERAL(kNoTcpIp, "нет TCP/IP"),
                                        LITERAL(kMegabytes, "Мб"),
                                        LITERAL(kGigabytes, "Гб"),
                                        LITERAL(kFrequencyCaption, "Частота (МГц)"),
                                        LITERAL(kRatingCaption, "PR (~МГц)"),
                                        LITERAL(kVersionJoin, " версия "),
                                        LITERAL(kMmxJoin, " c "),
                                        LITERAL(kIntel, "Intel"),
                                        LITERAL(kGenuineIntel, "GENUINEINTEL")};
INSTANTIATE_TEST_SUITE_P(Summary, LiteralsTest, testing::ValuesIn(kSummaryLiterals));

const LiteralCase kWindowLiterals[] = {LITERAL(kApplicationTitle, "Сбор данных"),
                                       LITERAL(kWindowCaption, "Сведения (мой сайт - www.velmora.example)"),
                                       LITERAL(kCollectButton, "Собрать сведения"),
                                       LITERAL(kSaveButton, "Сохранить в файле  C:\\SystemData.txt"),
                                       LITERAL(kAboutButton, "О..."),
                                       LITERAL(kCpuLabel, "CPU"),
                                       LITERAL(kRamLabel, "RAM"),
                                       LITERAL(kDisksLabel, "HDDs"),
                                       LITERAL(kAddressLabel, "IP-адрес"),
                                       LITERAL(kComputerLabel, "Компьютер"),
                                       LITERAL(kSystemLabel, "OC"),
                                       LITERAL(kAboutTitle, "Сбор сведений о компьютере"),
                                       LITERAL(kAboutProduct, "Velmora v.2.3 для Win9X/ME/NT/XP"),
                                       LITERAL(kAboutCredit, "   Разработка: команда Velmora, 2026"),
                                       LITERAL(kAboutContact, "    support@velmora.example"),
                                       LITERAL(kAboutReadMe, "Прочтите ReadMe.txt для справки"),
                                       LITERAL(kAboutVisit, "А также посетите сайт www.velmora.example")};
INSTANTIATE_TEST_SUITE_P(Window, LiteralsTest, testing::ValuesIn(kWindowLiterals));

const LiteralCase kErrorsLiterals[] = {LITERAL(kInvalidDataType, "Invalid data type for '%s'"),
                                       LITERAL(kFailedToGetData, "Failed to get data for '%s'"),
                                       LITERAL(kCannotCreateFile, "Cannot create file %s"),
                                       LITERAL(kStreamWriteError, "Stream write error"),
                                       LITERAL(kSocketsStartFailed, "Initializaton of windows sockets failed"),
                                       LITERAL(kOutOfMemory, "Out of memory"),
                                       LITERAL(kProgramFault, "Abnormal program termination")};
INSTANTIATE_TEST_SUITE_P(Errors, LiteralsTest, testing::ValuesIn(kErrorsLiterals));

const LiteralCase kFilesLiterals[] = {LITERAL(kInteractiveReportPath, "C:\\SystemData.txt")};
INSTANTIATE_TEST_SUITE_P(Files, LiteralsTest, testing::ValuesIn(kFilesLiterals));

TEST(Literals, EveryLiteralOfTheHeaderIsPinned) {
    std::set<std::string> pinned;
    for (const LiteralCase& c : kReportLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kSummaryLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kWindowLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kErrorsLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kFilesLiterals) pinned.insert(c.name);

    std::ifstream header(VELMORA_LITERALS_HEADER);
    ASSERT_TRUE(header) << VELMORA_LITERALS_HEADER;
    const std::string text{std::istreambuf_iterator<char>(header), std::istreambuf_iterator<char>()};
    const std::regex declaration(R"(constexpr\s+char\s+(k\w+)\[\])");
    int declared = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        ++declared;
        EXPECT_TRUE(pinned.count((*it)[1].str())) << (*it)[1].str() << " has no readable form in this test";
    }
    EXPECT_EQ(declared, static_cast<int>(pinned.size()));
}

TEST(Literals, LookAlikeLettersAreFromTheRightAlphabet) {
    // "ОС" of the report is Cyrillic, "OC" of the window Latin; "c" of the MMX join Latin.
    EXPECT_EQ(Hex(std::string(texts::kReportSystem, 2)), "CE D1 ");
    EXPECT_EQ(Hex(texts::kSystemLabel), "4F 43 ");
    EXPECT_EQ(Hex(texts::kMmxJoin), "20 63 20 ");
    EXPECT_EQ(Hex(std::string(texts::kAboutButton, 1)), "CE ");
}

TEST(Literals, EveryReportLabelIsElevenCharactersLong) {
    for (const char* label :
         {texts::kReportComputer, texts::kReportSystem, texts::kReportAddress, texts::kReportProcessor,
          texts::kReportFrequency, texts::kReportRating, texts::kReportMemory, texts::kReportDisks}) {
        EXPECT_EQ(std::string(label).size(), 11u) << Hex(label);
    }
}

}  // namespace
