/*
 * Checks the figures for memory and disk space: bytes turned into megabytes, numbers written with
 * three significant digits, and the sum of the drives with its unit. Tables of cases pair an input
 * with the text expected for it. The disk tests run on a fake machine that keeps capacities by
 * drive number and records which drives were asked, so that the place where a scan ends can be
 * checked too.
 */
#include <gtest/gtest.h>

#include "collect/disk_total.h"
#include "collect/format3.h"
#include "collect/memory_total.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using testing_support::Cp1251;

struct MemoryCase {
    std::uint64_t bytes;
    const char* megabytes;
};

class MemoryTest : public testing::TestWithParam<MemoryCase> {};

// The divisor is 1022 * 1024, a little less than a binary megabyte, so the figure runs slightly
// high: 268435456 / 1046528 = 256.501, which is shown as 257.
TEST_P(MemoryTest, DividesBy1046528AndRoundsHalvesToEven) {
    EXPECT_EQ(collect::MemoryMegabytes(GetParam().bytes), GetParam().megabytes) << GetParam().bytes;
}

// The quotients 0.5, 1.5 and 2.5 give 0, 2 and 2. Rounding halves up would give 1, 2 and 3, so the
// first and the last of them tell the two rules apart.
INSTANTIATE_TEST_SUITE_P(Cases, MemoryTest,
                         testing::Values(MemoryCase{268435456, "257"},     // 256.50... rounds up
                                         MemoryCase{267894784, "256"},     // exactly 256
                                         MemoryCase{4294967295u, "4104"},  // the most the old structure holds
                                         MemoryCase{523264, "0"},          // exactly half: to even 0
                                         MemoryCase{1569792, "2"},         // exactly 1.5: to even 2
                                         MemoryCase{2616320, "2"},         // exactly 2.5: to even 2
                                         MemoryCase{0, "0"},
                                         MemoryCase{17179869184ULL, "16416"}));  // 16 GiB from the 64-bit figure

struct Format3Case {
    double value;
    char separator;
    const char* text;
};

class Format3Test : public testing::TestWithParam<Format3Case> {};

TEST_P(Format3Test, WritesThreeSignificantDigits) {
    EXPECT_EQ(collect::Format3(GetParam().value, GetParam().separator), GetParam().text) << GetParam().value;
}

// Zeros at the end go, and the separator with them: 80.0 becomes 80. The form is chosen after
// rounding, so 999.9999 becomes 1000 and is written 1E3, while 999.4 stays 999. Zeros in front are
// not significant: 0.0123456 keeps the digits 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Cases, Format3Test,
                         testing::Values(Format3Case{80.026361856, ',', "80"}, Format3Case{2.147483648, ',', "2,15"},
                                         Format3Case{540, ',', "540"}, Format3Case{1234.0, ',', "1,23E3"},
                                         Format3Case{1000.0, ',', "1E3"}, Format3Case{999.9999, ',', "1E3"},
                                         Format3Case{999.4, ',', "999"}, Format3Case{2.145, '.', "2.15"},
                                         Format3Case{1.5, '.', "1.5"}, Format3Case{12.3456, '.', "12.3"},
                                         Format3Case{99.96, '.', "100"}, Format3Case{12000.0, ',', "1,2E4"},
                                         Format3Case{1e15, ',', "1E15"}, Format3Case{0.0123456, ',', "0,0123"},
                                         Format3Case{0.0, ',', "0"}));

struct DiskCase {
    const char* what;
    // Capacity in bytes by drive number, counted from A as 1, so 3 is drive C.
    std::map<std::uint8_t, std::int64_t> drives;
    std::string total;
    std::string unit;  // UTF-8
};

class DiskTotalTest : public testing::TestWithParam<DiskCase> {};

TEST_P(DiskTotalTest, AddsDrivesFromCUpToTheFirstGap) {
    testing_support::FakeMachine m;
    m.drives.capacities = GetParam().drives;
    collect::Summary summary;
    // Texts from before the probe. The cases with no total above 10^6 bytes expect to find them
    // untouched.
    summary.diskTotal.SetText("old");
    summary.diskUnit.SetText("old unit");
    collect::ProbeDisks(m.drives, ',', summary);
    EXPECT_EQ(summary.diskTotal.Text(), GetParam().total) << GetParam().what;
    EXPECT_EQ(summary.diskUnit.Text(), Cp1251(GetParam().unit)) << GetParam().what;
}

// The total picks the unit, and both limits belong to the lower side. 2147483648 + 1000000000 =
// 3147483648 bytes is above 10^9 and is divided by it: 3,15. Exactly 10^9 is divided by 10^6
// instead, giving 1000, written 1E3. In the last case 540 and 460 million reach 10^9 only if the
// scan goes on past the drive of size 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiskTotalTest,
    testing::Values(
        DiskCase{"one large disk", {{3, 80026361856LL}}, "80", "Гб"},
        DiskCase{"two disks", {{3, 2147483648LL}, {4, 1000000000LL}}, "3,15", "Гб"},
        DiskCase{"a small disk in megabytes", {{3, 540000000LL}}, "540", "Мб"},
        DiskCase{"terabytes in scientific notation", {{3, 1234000000000LL}}, "1,23E3", "Гб"},
        DiskCase{"exactly 10^9 bytes stays in megabytes", {{3, 1000000000LL}}, "1E3", "Мб"},
        DiskCase{"just below 10^9 rounds to 1E3 megabytes", {{3, 999999000LL}}, "1E3", "Мб"},
        DiskCase{"exactly 10^6 bytes keeps the old texts", {{3, 1000000LL}}, "old", "old unit"},
        DiskCase{"no drive C keeps the old texts", {{4, 80026361856LL}}, "old", "old unit"},
        DiskCase{"a gap at D hides E", {{3, 540000000LL}, {5, 80026361856LL}}, "540", "Мб"},
        DiskCase{"an empty drive of size 0 is no gap", {{3, 540000000LL}, {4, 0}, {5, 460000000LL}}, "1E3", "Мб"}));

TEST(DiskTotal, ScansFromCAndStopsAfterTheFirstDriveThatFails) {
    testing_support::FakeMachine m;
    for (std::uint8_t n = 1; n <= 26; ++n) m.drives.capacities[n] = 1;
    m.drives.capacities.erase(6);
    collect::DiskTotalBytes(m.drives);
    // The missing drive 6 is in the list because a gap is found only by asking; drives 1 and 2
    // have a capacity but are not asked.
    EXPECT_EQ(m.drives.queried, (std::vector<std::uint8_t>{3, 4, 5, 6}));
}

TEST(DiskTotal, EndsAfterZEvenWhenTheSystemAnswersBeyondIt) {
    testing_support::FakeMachine m;
    // The counter is an int, since a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int n = 1; n <= 255; ++n) m.drives.capacities[static_cast<std::uint8_t>(n)] = 1000;
    // Drives 3 to 26 make 24 drives of 1000 bytes each.
    EXPECT_EQ(collect::DiskTotalBytes(m.drives), 24 * 1000);
    EXPECT_EQ(m.drives.queried.back(), 26);
}

}  // namespace
