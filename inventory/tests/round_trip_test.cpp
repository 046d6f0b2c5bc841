/*
 * Checks that the parser understands what the main program really writes, with no report text
 * typed in by hand. A FakeMachine is set up, the two collection phases fill a Summary from it,
 * BuildReport turns that into text, and ParseReport reads the text back for comparison. The other
 * two tests skip collection and use an empty Summary, one for the blank fields and one for the
 * date line alone. A change in the report's wording or number forms that the parser doesn't follow
 * fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "collect/collection.h"
#include "inventory/parse/report_parser.h"
#include "inventory/text/cp1251.h"
#include "report/report_text.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using inventory::Cp1251ToUtf8;
using testing_support::FakeMachine;

// The clock and disk figures are spelled out because their written form can differ from what the
// machine holds. The rating falls as the timed loop takes longer: 1200 ms gives 98 and 40 ms gives
// 2936, about thirty times as much for a thirtieth of the time. With 0 ms there is no figure to
// give.
struct Case {
    const char* name;
    std::function<void(FakeMachine&)> setUp;
    std::uint32_t loopMs;
    std::optional<std::int64_t> clockMHz;
    bool clockIsRating;
    const char* diskGB;
};

TEST(InventoryRoundTrip, ReportsOfTheMainProgramReadBackIntoTheSameFields) {
    const Case cases[] = {
        {"Windows XP", &FakeMachine::MakeNt, 1200, 2400, false, "120"},
        {"Windows 98 with a rating", &FakeMachine::Make9x, 1200, 98, true, "0.54"},
        {"no TCP/IP",
         [](FakeMachine& m) {
             m.MakeNt();
             // This comes after MakeNt, so the set-up can't undo it.
             m.sockets.hosts.clear();
         },
         1200, 2400, false, "120"},
        {"decimal point",
         [](FakeMachine& m) {
             m.MakeNt();
             m.locale.separator = '.';
             // 2147483648 bytes are 2.147 gigabytes of a thousand million bytes, written as 2.15.
             m.drives.capacities = {{3, 2147483648LL}};
         },
         1200, 2400, false, "2.15"},
        {"scientific gigabytes",
         [](FakeMachine& m) {
             m.MakeNt();
             // These 1234 gigabytes read back as 1230: the report keeps three digits, as in
             // 1.23E3, so the last one is lost in writing, not in parsing.
             m.drives.capacities = {{3, 1234000000000LL}};
         },
         1200, 2400, false, "1230"},
        {"scientific megabytes",
         [](FakeMachine& m) {
             m.Make9x();
             // A thousand million bytes are 1000 megabytes, which read back as 1 gigabyte.
             m.drives.capacities = {{3, 1000000000LL}};
         },
         40, 2936, true, "1"},
        {"clock that did not advance", &FakeMachine::Make9x, 0, std::nullopt, true, "0.54"},
        {"Cyrillic computer name",
         [](FakeMachine& m) {
             m.MakeNt();
             m.registry.SetString(testing_support::kComputerNameKey, "ComputerName", testing_support::Cp1251("БУХ-1"));
         },
         1200, 2400, false, "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMachine m;
        c.setUp(m);
        collect::Summary summary;
        collect::TPowersock powersock(m.sockets);
        ASSERT_TRUE(collect::CollectPhase1(m.os, powersock, summary).ok());
        // The callback stands in for the timed loop: it only moves the fake clock, so the rating
        // doesn't depend on the speed of the computer running the test.
        collect::CollectPhase2(
            m.os, [&] { m.clock.AdvanceMs(c.loopMs); }, true, summary);
        const std::string report = report::BuildReport(summary, m.clock.Now(), m.locale);

        auto parsed = inventory::ParseReport(report);
        ASSERT_TRUE(parsed.ok()) << MessageText(inventory::Language::English, parsed.error().what);
        const auto& record = parsed.value().record;
        EXPECT_TRUE(parsed.value().warnings.empty());
        // The summary holds Windows-1251 and the record UTF-8, so the expected text is converted
        // first.
        EXPECT_EQ(record.computer, Cp1251ToUtf8(summary.computerName.Text()));
        EXPECT_EQ(record.system, Cp1251ToUtf8(summary.system.Text()));
        EXPECT_EQ(record.ipAddress, Cp1251ToUtf8(summary.ipAddress.Text()));
        EXPECT_EQ(record.processor, Cp1251ToUtf8(summary.processor.Text()));
        // Both sides are optional, so the clock that did not advance passes only if the record has
        // no value either.
        EXPECT_EQ(record.clockMHz, c.clockMHz);
        EXPECT_EQ(record.clockIsRating, c.clockIsRating);
        EXPECT_EQ(record.memoryMB, std::stoull(summary.memory.Text()));
        ASSERT_TRUE(record.diskGB);
        EXPECT_EQ(record.diskGB->Text('.'), c.diskGB);
    }
}

TEST(InventoryRoundTrip, AReportSavedBeforeAnyCollectionReadsBackEmpty) {
    FakeMachine m;
    collect::Summary summary;
    auto parsed = inventory::ParseReport(report::BuildReport(summary, m.clock.Now(), m.locale));
    ASSERT_TRUE(parsed.ok());
    const auto& record = parsed.value().record;
    EXPECT_EQ(record.computer, "");
    EXPECT_EQ(record.ipAddress, "");
    EXPECT_FALSE(record.clockMHz);
    EXPECT_FALSE(record.memoryMB);
    EXPECT_FALSE(record.diskGB);
}

// The date each usual locale writes reads back as the moment it was.
TEST(InventoryRoundTrip, ReportDatesReadBackUnderEachLocale) {
    // The pictures differ in order, separator, 12 or 24 hours, two-digit years and whether seconds
    // are shown; the parser gets only the text, not the locale.
    const struct {
        const char* date;
        const char* time;
    } locales[] = {
        {"dd.MM.yyyy", "H:mm:ss"},   // Russian
        {"M/d/yyyy", "h:mm:ss tt"},  // US English
        {"yyyy-MM-dd", "HH:mm:ss"},  // Swedish, ISO
        {"dd.MM.yy", "H:mm"},        // older Russian defaults
        {"dd/MM/yyyy", "HH:mm:ss"},  // British English
        {"d-M-yyyy", "H:mm:ss"},     // Dutch
    };
    // Chosen for the edges: a day that can't be a month, midnight, half past noon and a quarter
    // past midnight, where a 12-hour clock shows 12, and years on both sides of 2000 for the
    // two-digit picture.
    const platform::LocalTime moments[] = {
        {2026, 12, 4, 31, 19, 5, 7, 0},
        {2027, 1, 5, 1, 0, 0, 0, 0},
        {2029, 2, 3, 13, 12, 30, 0, 0},
        {1999, 7, 6, 4, 0, 15, 59, 0},
    };
    for (const auto& locale : locales) {
        for (const platform::LocalTime& t : moments) {
            FakeMachine m;
            m.locale.shortDatePicture = locale.date;
            m.locale.longTimePicture = locale.time;
            collect::Summary summary;
            const std::string report = report::BuildReport(summary, t, m.locale);
            SCOPED_TRACE(std::string(locale.date) + " " + report.substr(0, report.find('\r')));
            auto parsed = inventory::ParseReport(report);
            ASSERT_TRUE(parsed.ok());
            const auto& date = parsed.value().record.date;
            ASSERT_TRUE(date);
            // Only exact midnight loses its time in the report; 0:15:59 keeps it.
            const bool midnight = t.hour == 0 && t.minute == 0 && t.second == 0;
            // 4 July 1999 is written 04/07/1999 and reads as 7 April, so day and month are
            // expected swapped; 13/02/2029 has no month 13 and reads correctly.
            const bool british = std::string(locale.date) == "dd/MM/yyyy" && t.day <= 12;
            // A day of 12 or less before "/" reads as the month: the US form wins a tie.
            const int day = british ? t.month : t.day;
            const int month = british ? t.day : t.month;
            EXPECT_EQ(date->year, t.year);
            EXPECT_EQ(date->month, month);
            EXPECT_EQ(date->day, day);
            EXPECT_EQ(date->hasTime, !midnight);
            if (!midnight) {
                EXPECT_EQ(date->hour, t.hour);
                EXPECT_EQ(date->minute, t.minute);
                const bool secondsShown = std::string(locale.time).find('s') != std::string::npos;
                // Under "H:mm" the seconds are never written, so 19:05:07 comes back as 19:05:00.
                EXPECT_EQ(date->second, secondsShown ? t.second : 0);
            }
        }
    }
}

}  // namespace
