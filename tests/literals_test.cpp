// Pins every Windows-1251 literal to its readable text, so that no editor or
// compiler setting can change a byte unnoticed.
#include "texts/literals.h"

#include <gtest/gtest.h>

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

#define LITERAL(name, text) LiteralCase{#name, texts::name, text}

INSTANTIATE_TEST_SUITE_P(
    Report, LiteralsTest,
    testing::Values(LITERAL(kReportDataOn, "Данные на "), LITERAL(kReportComputer, "Компьютер: "),
                    LITERAL(kReportSystem, "ОС       : "), LITERAL(kReportAddress, "IP-адрес : "),
                    LITERAL(kReportProcessor, "Процессор: "), LITERAL(kReportFrequency, "Частота  : "),
                    LITERAL(kReportMHz, " МГц"), LITERAL(kReportRating, "PR (~)   : "),
                    LITERAL(kReportRatingMHz, " ~МГц"), LITERAL(kReportMemory, "Память   : "),
                    LITERAL(kReportMegabytes, " Мб"), LITERAL(kReportDisks, "HDDs     : ")));

INSTANTIATE_TEST_SUITE_P(
    Summary, LiteralsTest,
    testing::Values(LITERAL(kClockPending, "??????"), LITERAL(kClockNotMeasured, "~0 !"),
                    LITERAL(kNoTcpIp, "нет TCP/IP"), LITERAL(kMegabytes, "Мб"), LITERAL(kGigabytes, "Гб"),
                    LITERAL(kFrequencyCaption, "Частота (МГц)"), LITERAL(kRatingCaption, "PR (~МГц)"),
                    LITERAL(kVersionJoin, " версия "), LITERAL(kMmxJoin, " c ")));

INSTANTIATE_TEST_SUITE_P(
    Window, LiteralsTest,
    testing::Values(LITERAL(kApplicationTitle, "Сбор данных"), LITERAL(kCollectButton, "Собрать сведения"),
                    LITERAL(kSaveButton, "Сохранить в файле  C:\\SystemData.txt"), LITERAL(kAboutButton, "О..."),
                    LITERAL(kAddressLabel, "IP-адрес"), LITERAL(kComputerLabel, "Компьютер"),
                    LITERAL(kSystemLabel, "OC"), LITERAL(kAboutTitle, "Сбор сведений о компьютере"),
                    LITERAL(kAboutProduct, "Velmora v.2.3 для Win9X/ME/NT/XP"),
                    LITERAL(kAboutReadMe, "Прочтите ReadMe.txt для справки"),
                    LITERAL(kSocketsStartFailed, "Initializaton of windows sockets failed")));

TEST(Literals, LookAlikeLettersAreFromTheRightAlphabet) {
    // "ОС" of the report is Cyrillic, "OC" of the window Latin; "c" of the MMX join Latin.
    EXPECT_EQ(Hex(std::string(texts::kReportSystem, 2)), "CE D1 ");
    EXPECT_EQ(Hex(texts::kSystemLabel), "4F 43 ");
    EXPECT_EQ(Hex(texts::kMmxJoin), "20 63 20 ");
    EXPECT_EQ(Hex(std::string(texts::kAboutButton, 1)), "CE ");
}

TEST(Literals, EveryReportLabelIsElevenCharactersLong) {
    for (const char* label : {texts::kReportComputer, texts::kReportSystem, texts::kReportAddress,
                              texts::kReportProcessor, texts::kReportFrequency, texts::kReportRating,
                              texts::kReportMemory, texts::kReportDisks}) {
        EXPECT_EQ(std::string(label).size(), 11u) << Hex(label);
    }
}

}  // namespace
