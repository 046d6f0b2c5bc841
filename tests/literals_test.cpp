// Pins the Windows-1251 bytes of every text that the build makes from its
// readable form, so that neither the conversion nor an editor can change a
// byte unnoticed.
#include "texts/literals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "support/cp1251.h"

namespace {

using testing_support::Hex;

struct LiteralCase {
    const char* name;
    const char* made;      // by the build
    const char* expected;  // typed as bytes
};

class LiteralsTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralsTest, HoldsTheWindows1251BytesOfItsText) {
    EXPECT_EQ(Hex(GetParam().made), Hex(GetParam().expected)) << GetParam().name;
}

#define LITERAL(name, bytes) \
    LiteralCase { #name, texts::name, bytes }

// The bytes as Windows-1251 has them, each beside its readable form.
// clang-format off
const LiteralCase kReportLiterals[] = {
    LITERAL(kReportDateHeading, "\xC4\xE0\xED\xED\xFB\xE5 \xED\xE0 "),  // "Данные на "
    LITERAL(kReportComputer, "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0: "),  // "Компьютер: "
    LITERAL(kReportSystem, "\xCE\xD1       : "),  // "ОС       : "
    LITERAL(kReportAddress, "IP-\xE0\xE4\xF0\xE5\xF1 : "),  // "IP-адрес : "
    LITERAL(kReportProcessor, "\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0: "),  // "Процессор: "
    LITERAL(kReportFrequency, "\xD7\xE0\xF1\xF2\xEE\xF2\xE0  : "),  // "Частота  : "
    LITERAL(kReportMHz, " \xCC\xC3\xF6"),  // " МГц"
    LITERAL(kReportRating, "PR (~)   : "),
    LITERAL(kReportRatingMHz, " ~\xCC\xC3\xF6"),  // " ~МГц"
    LITERAL(kReportMemory, "\xCF\xE0\xEC\xFF\xF2\xFC   : "),  // "Память   : "
    LITERAL(kReportMegabytes, " \xCC\xE1"),  // " Мб"
    LITERAL(kReportDisks, "HDDs     : "),
};
INSTANTIATE_TEST_SUITE_P(Report, LiteralsTest, testing::ValuesIn(kReportLiterals));

const LiteralCase kSummaryLiterals[] = {
    LITERAL(kClockPending, "??????"),
    LITERAL(kClockNotMeasured, "~0 !"),
    LITERAL(kNoTcpIp, "\xED\xE5\xF2 TCP/IP"),  // "нет TCP/IP"
    LITERAL(kMegabytes, "\xCC\xE1"),  // "Мб"
    LITERAL(kGigabytes, "\xC3\xE1"),  // "Гб"
    LITERAL(kFrequencyCaption, "\xD7\xE0\xF1\xF2\xEE\xF2\xE0 (\xCC\xC3\xF6)"),  // "Частота (МГц)"
    LITERAL(kRatingCaption, "PR (~\xCC\xC3\xF6)"),  // "PR (~МГц)"
    LITERAL(kVersionJoin, " \xE2\xE5\xF0\xF1\xE8\xFF "),  // " версия "
    LITERAL(kMmxJoin, " c "),
    LITERAL(kIntel, "Intel"),
    LITERAL(kGenuineIntel, "GENUINEINTEL"),
};
INSTANTIATE_TEST_SUITE_P(Summary, LiteralsTest, testing::ValuesIn(kSummaryLiterals));

const LiteralCase kWindowLiterals[] = {
    LITERAL(kApplicationTitle, "\xD1\xE1\xEE\xF0 \xE4\xE0\xED\xED\xFB\xF5"),  // "Сбор данных"
    // "Сведения (мой сайт - www.velmora.example)"
    LITERAL(kWindowCaption, "\xD1\xE2\xE5\xE4\xE5\xED\xE8\xFF (\xEC\xEE\xE9 \xF1\xE0\xE9\xF2 - www.velmora.example)"),
    LITERAL(kCollectButton, "\xD1\xEE\xE1\xF0\xE0\xF2\xFC \xF1\xE2\xE5\xE4\xE5\xED\xE8\xFF"),  // "Собрать сведения"
    // "Сохранить в файле  C:\SystemData.txt"
    LITERAL(kSaveButton, "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE2 \xF4\xE0\xE9\xEB\xE5  C:\\SystemData.txt"),
    LITERAL(kAboutButton, "\xCE..."),  // "О..."
    LITERAL(kCpuLabel, "CPU"),
    LITERAL(kRamLabel, "RAM"),
    LITERAL(kDisksLabel, "HDDs"),
    LITERAL(kAddressLabel, "IP-\xE0\xE4\xF0\xE5\xF1"),  // "IP-адрес"
    LITERAL(kComputerLabel, "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0"),  // "Компьютер"
    LITERAL(kSystemLabel, "OC"),
    // "Сбор сведений о компьютере"
    LITERAL(kAboutTitle,
            "\xD1\xE1\xEE\xF0 \xF1\xE2\xE5\xE4\xE5\xED\xE8\xE9 \xEE \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5"),
    LITERAL(kAboutProduct, "Velmora v.2.3 \xE4\xEB\xFF Win9X/ME/NT/XP"),  // "Velmora v.2.3 для Win9X/ME/NT/XP"
    // "   Разработка: команда Velmora, 2026"
    LITERAL(kAboutCredit, "   \xD0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xEA\xE0: \xEA\xEE\xEC\xE0\xED\xE4\xE0 Velmora, 2026"),
    LITERAL(kAboutContact, "    support@velmora.example"),
    // "Прочтите ReadMe.txt для справки"
    LITERAL(kAboutReadMe, "\xCF\xF0\xEE\xF7\xF2\xE8\xF2\xE5 ReadMe.txt \xE4\xEB\xFF \xF1\xEF\xF0\xE0\xE2\xEA\xE8"),
    // "А также посетите сайт www.velmora.example"
    LITERAL(kAboutVisit,
            "\xC0 \xF2\xE0\xEA\xE6\xE5 \xEF\xEE\xF1\xE5\xF2\xE8\xF2\xE5 \xF1\xE0\xE9\xF2 www.velmora.example"),
};
INSTANTIATE_TEST_SUITE_P(Window, LiteralsTest, testing::ValuesIn(kWindowLiterals));

const LiteralCase kErrorsLiterals[] = {
    LITERAL(kInvalidDataType, "Invalid data type for '%s'"),
    LITERAL(kFailedToGetData, "Failed to get data for '%s'"),
    LITERAL(kCannotCreateFile, "Cannot create file %s"),
    LITERAL(kStreamWriteError, "Stream write error"),
    LITERAL(kSocketsStartFailed, "Initializaton of windows sockets failed"),
    LITERAL(kOutOfMemory, "Out of memory"),
    LITERAL(kProgramFault, "Abnormal program termination"),
};
INSTANTIATE_TEST_SUITE_P(Errors, LiteralsTest, testing::ValuesIn(kErrorsLiterals));

const LiteralCase kFilesLiterals[] = {
    LITERAL(kInteractiveReportPath, "C:\\SystemData.txt"),
};
INSTANTIATE_TEST_SUITE_P(Files, LiteralsTest, testing::ValuesIn(kFilesLiterals));
// clang-format on

TEST(Literals, EveryLiteralOfTheSourceIsPinned) {
    std::set<std::string> pinned;
    for (const LiteralCase& c : kReportLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kSummaryLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kWindowLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kErrorsLiterals) pinned.insert(c.name);
    for (const LiteralCase& c : kFilesLiterals) pinned.insert(c.name);

    std::ifstream source(VELMORA_LITERALS_SOURCE);
    ASSERT_TRUE(source) << VELMORA_LITERALS_SOURCE;
    const std::string text{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    const std::regex declaration(R"(constexpr\s+char\s+(k\w+)\[\])");
    int declared = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        ++declared;
        EXPECT_TRUE(pinned.count((*it)[1].str())) << (*it)[1].str() << " has no bytes in this test";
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
