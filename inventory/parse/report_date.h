#pragma once
// Line 1 of a report holds the date (and time) in the short form of the
// writing computer's locale; the table writes them in one sortable form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace inventory {

struct ReportDate {
    std::int16_t year = 0;
    std::int8_t month = 0;
    std::int8_t day = 0;
    std::int8_t hour = 0;
    std::int8_t minute = 0;
    std::int8_t second = 0;
    bool hasTime = false;

    // Days since 1970-01-01.
    std::int64_t DayNumber() const;
    // "YYYY-MM-DD HH:MM:SS", or "YYYY-MM-DD" for a report without a time.
    std::string IsoText() const;
    // Comparable moments: a report without a time counts as written at midnight.
    std::int64_t Seconds() const { return DayNumber() * 86400 + hour * 3600 + minute * 60 + second; }
};

// Reads the forms the program writes under the usual locales:
//   31.12.2026, 31.12.26            day.month.year (Russian, German, ...)
//   12/31/2026, 12/31/26            month/day/year (US English); when the
//                                   first number can't be a month, day/month/year
//   31-12-2026                      day-month-year (Dutch)
//   2026-12-31, 2026/12/31          year-month-day
// each with an optional time "H:MM" or "H:MM:SS", 24-hour or with AM/PM.
// Two-digit years take the Windows default window: 30..99 are 1930..1999,
// 00..29 are 2000..2029.
std::optional<ReportDate> ParseReportDate(std::string_view text);

// "YYYY-MM-DD" for --as-of.
std::optional<ReportDate> ParseIsoDay(std::string_view text);

}  // namespace inventory
