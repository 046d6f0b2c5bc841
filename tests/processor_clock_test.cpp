/*
 * Checks the clock figure of the summary, which is the registry's frequency when there is a usable
 * one and otherwise a rating worked out from the time a busy loop takes. The functions for the
 * time of day and the rating are tested alone first. The fixture then runs the two steps in order,
 * reading the registry into the summary before the field is filled from it. Its loop moves a fake
 * clock on by a chosen time, so the results don't depend on the speed of the real machine.
 */
#include "collect/processor_clock.h"

#include <gtest/gtest.h>

#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

TEST(MSecOfDay, CountsMillisecondsSinceMidnight) {
    // The first four numbers are the date and have no part in the result. 1:02:03.004 is 3600000 +
    // 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ(collect::MSecOfDay({2026, 1, 1, 1, 0, 0, 0, 0}), 0);
    EXPECT_EQ(collect::MSecOfDay({2026, 1, 1, 1, 23, 59, 59, 999}), 86399999);
    EXPECT_EQ(collect::MSecOfDay({2026, 1, 1, 1, 1, 2, 3, 4}), 3723004);
}

struct RatingCase {
    double elapsedMs;
    const char* processor;
    std::int64_t rating;
};

class ClockRatingTest : public testing::TestWithParam<RatingCase> {};

TEST_P(ClockRatingTest, Divides117440ByTheElapsedTime) {
    EXPECT_EQ(collect::ClockRating(GetParam().elapsedMs, GetParam().processor), GetParam().rating)
        << GetParam().elapsedMs << " " << GetParam().processor;
}

// 117440 / 1200 = 97.87, rounded to 98. Where 386 is found past the first character the result is
// multiplied by a little over 8.3, giving 816. "3863" holds 386 only at its start, so it gets no
// factor.
INSTANTIATE_TEST_SUITE_P(Cases, ClockRatingTest,
                         testing::Values(RatingCase{1200, "Intel", 98}, RatingCase{40, "Intel", 2936},
                                         RatingCase{1200, "Intel 386 SX", 816},
                                         RatingCase{1200, "386 first", 98},  // at the first character: k stays 1
                                         RatingCase{1200, "x386", 816}, RatingCase{1200, "3863", 98},
                                         RatingCase{1, "", 117440}, RatingCase{3200, "", 37},  // 36.7
                                         RatingCase{46976, "", 2}));                           // exactly 2.5: to even

// A phase 2 whose busy loop takes elapsedMs on the fake clock.
struct ClockFixture : testing::Test {
    FakeMachine m;
    collect::Summary summary;
    // The registry step must come first: filling the field gets no registry of its own and has
    // only the summary to choose by.
    std::string Fill(std::uint32_t elapsedMs) {
        collect::ReadRegistryClock(m.registry, summary);
        collect::FillClockField(summary, m.clock, [&] { m.clock.AdvanceMs(elapsedMs); });
        return summary.clock.Text();
    }
};

TEST_F(ClockFixture, TheRegistryFrequencyIsShownAsItIs) {
    m.registry.SetDword(kProcessorKey, "~MHz", 2400);
    EXPECT_EQ(Fill(1200), "2400");
    EXPECT_EQ(summary.RegMHz, 2400);
    EXPECT_EQ(summary.clockCaption.Text(), Cp1251("Частота (МГц)"));
    EXPECT_EQ(m.clock.MsSinceStart(), 0u) << "no busy loop with a registry figure";
}

TEST_F(ClockFixture, AllBitsSetShowAsMinusOne) {
    // The value is not zero, so it counts as a frequency, and its 32 bits are read as a signed
    // number.
    m.registry.SetDword(kProcessorKey, "~MHz", 0xFFFFFFFF);
    EXPECT_EQ(Fill(1200), "-1");
}

struct AbsentCase {
    const char* what;
    std::function<void(platform::fake::FakeRegistry&)> setUp;
};

class ClockAbsentTest : public ClockFixture, public testing::WithParamInterface<AbsentCase> {};

TEST_P(ClockAbsentTest, RatesTheBusyLoopInstead) {
    GetParam().setUp(m.registry);
    // A figure left from before. The read must set it back to 0, or it could be shown in place of
    // the rating.
    summary.RegMHz = 1234;
    EXPECT_EQ(Fill(1200), "98") << GetParam().what;
    EXPECT_EQ(summary.RegMHz, 0);
    EXPECT_EQ(summary.clockCaption.Text(), Cp1251("PR (~МГц)"));
    EXPECT_EQ(m.registry.OpenKeyCount(), 0);
}

// "800" with its NUL takes four bytes, as many as a number does, and so does the binary value;
// only the type can rule these two out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockAbsentTest,
    testing::Values(AbsentCase{"no key", [](auto&) {}},
                    AbsentCase{"no value", [](auto& r) { r.AddKey(kProcessorKey); }},
                    AbsentCase{"zero", [](auto& r) { r.SetDword(kProcessorKey, "~MHz", 0); }},
                    AbsentCase{"text", [](auto& r) { r.SetString(kProcessorKey, "~MHz", "2400"); }},
                    AbsentCase{"four bytes of text", [](auto& r) { r.SetString(kProcessorKey, "~MHz", "800"); }},
                    AbsentCase{"binary", [](auto& r) {
                                   r.SetValue(kProcessorKey, "~MHz", platform::kRegBinary, {1, 2, 3, 4});
                               }}));

TEST_F(ClockFixture, TheProcessorTextChoosesTheFactor) {
    summary.processor.SetText("Intel 80386");
    EXPECT_EQ(Fill(1200), "816");
}

TEST_F(ClockFixture, AClockThatDoesNotAdvanceGivesNoRating) {
    EXPECT_EQ(Fill(0), "~0 !");
    EXPECT_EQ(summary.clockCaption.Text(), Cp1251("PR (~МГц)"));
}

TEST_F(ClockFixture, MidnightDuringTheLoopGivesNoRating) {
    // 200 ms on from here the time of day is 0:00:00.100, so the milliseconds since midnight go
    // from 86399900 to 100. The difference is negative and gives no time to divide by.
    m.clock.Set(23, 59, 59, 900);
    EXPECT_EQ(Fill(200), "~0 !");
}

TEST_F(ClockFixture, TheRatingCaptionStaysOnceAnEstimateWasMade) {
    Fill(1200);
    // The second run finds a frequency and shows it, but that way leaves the caption as the first
    // run set it.
    m.registry.SetDword(kProcessorKey, "~MHz", 800);
    EXPECT_EQ(Fill(1200), "800");
    EXPECT_EQ(summary.clockCaption.Text(), Cp1251("PR (~МГц)"));
}

}  // namespace
