/*
 * Turns a locale's short date, with or without a time, into a checked ReportDate, and gives that
 * date as a day number or as sortable text. ParseReportDate reads three numbers around one
 * repeated separator, decides from their lengths and the separator which is the year, month and
 * day, and lets SetDay check them before ReadTime takes whatever follows. The helpers share the
 * position i, which they move forward as they read.
 */
#include "inventory/parse/report_date.h"

#include <cstdio>

namespace inventory {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, as it indexes the table; SetDay tests it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

struct Number {
    int value;
    // How many digits were written, leading zeros included. The value alone can't tell "26" from
    // "0026", and FullYear and the choice of date order depend on the difference.
    std::size_t digits;
};

// Reads digits at text[i]; nothing when there are none or too many.
std::optional<Number> ReadNumber(std::string_view text, std::size_t& i, std::size_t maxDigits) {
    const std::size_t start = i;
    int value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // One digit too many fails the whole number instead of ending it, so "12345" isn't taken
        // as 1234 with a 5 left over. The limit also keeps value far from overflow.
        if (i - start == maxDigits) return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    if (i == start) return std::nullopt;
    return Number{value, i - start};
}

bool SkipBlanks(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && text[i] == ' ') ++i;
    return i > start;
}

// Years of one or three digits give nothing, which makes the whole date unreadable.
std::optional<int> FullYear(const Number& year) {
    if (year.digits == 4) return year.value;
    if (year.digits == 2) return year.value >= 30 ? 1900 + year.value : 2000 + year.value;
    return std::nullopt;
}

bool Matches(std::string_view text, std::size_t i, std::string_view word) {
    // The subtraction is unsigned, so i must not be past the end of text. The word must be given
    // in capitals, because only the text's letters are raised.
    if (text.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char c = text[i + k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != word[k]) return false;
    }
    return true;
}

// "H:MM", "H:MM:SS", either followed by AM/PM; all of the rest of text.
bool ReadTime(std::string_view text, std::size_t i, ReportDate& date) {
    // i is a copy here, so the caller's position stays at the start of the time.
    const auto hour = ReadNumber(text, i, 2);
    if (!hour || i >= text.size() || text[i] != ':') return false;
    ++i;
    const auto minute = ReadNumber(text, i, 2);
    if (!minute || minute->digits != 2) return false;
    int second = 0;
    if (i < text.size() && text[i] == ':') {
        ++i;
        const auto seconds = ReadNumber(text, i, 2);
        if (!seconds || seconds->digits != 2) return false;
        second = seconds->value;
    }
    int h = hour->value;
    SkipBlanks(text, i);
    if (Matches(text, i, "AM") || Matches(text, i, "PM")) {
        if (h < 1 || h > 12) return false;
        const bool pm = Matches(text, i, "PM");
        // The remainder brings 12 to 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13.
        h = h % 12 + (pm ? 12 : 0);
        i += 2;
    }
    // All checks come before the first write, so a refused time leaves date as it was.
    if (i != text.size() || h > 23 || minute->value > 59 || second > 59) return false;
    date.hour = static_cast<std::int8_t>(h);
    date.minute = static_cast<std::int8_t>(minute->value);
    date.second = static_cast<std::int8_t>(second);
    date.hasTime = true;
    return true;
}

bool SetDay(int year, int month, int day, ReportDate& date) {
    // The order matters: DaysInMonth is reached only with a month in range. The year limits also
    // make the narrowing to 16 bits below lossless.
    if (year < 1601 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    date.year = static_cast<std::int16_t>(year);
    date.month = static_cast<std::int8_t>(month);
    date.day = static_cast<std::int8_t>(day);
    return true;
}

}  // namespace

std::int64_t ReportDate::DayNumber() const {
    // Days from civil, after Howard Hinnant's algorithm.
    const int y = year - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so a negative y is shifted by 399 to round down.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // The year is counted from March, which puts the leap day last: March is month 0, January 10
    // and February 11. For 1970-01-01, y is 1969, the era 4, yearOfEra 369 and dayOfYear 306;
    // dayOfEra is then 135080, and 4 * 146097 + 135080 - 719468 is 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::string ReportDate::IsoText() const {
    char text[32];
    if (hasTime) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    }
    return text;
}

std::optional<ReportDate> ParseReportDate(std::string_view text) {
    std::size_t i = 0;
    SkipBlanks(text, i);
    const auto first = ReadNumber(text, i, 4);
    if (!first || i >= text.size()) return std::nullopt;
    const char separator = text[i];
    if (separator != '.' && separator != '/' && separator != '-') return std::nullopt;
    ++i;
    const auto second = ReadNumber(text, i, 2);
    // Both separators must be the same, so "31.12/2026" is refused.
    if (!second || i >= text.size() || text[i] != separator) return std::nullopt;
    ++i;
    const auto third = ReadNumber(text, i, 4);
    if (!third) return std::nullopt;

    ReportDate date;
    bool valid = false;
    if (first->digits == 4) {
        valid = third->digits <= 2 && SetDay(first->value, second->value, third->value, date);
    } else if (const auto year = FullYear(*third); year && first->digits <= 2) {
        // "12/31/2026" is read month first, "31/12/2026" day first because 31 is no month. An
        // ambiguous "05/04/2026" is 4 May.
        const bool monthFirst = separator == '/' && first->value <= 12;
        valid = monthFirst ? SetDay(*year, first->value, second->value, date)
                           : SetDay(*year, second->value, first->value, date);
    }
    if (!valid) return std::nullopt;
    const std::size_t dateEnd = i;
    SkipBlanks(text, i);
    if (i == text.size()) return date;
    // A time needs at least one blank before it; blanks with nothing after them were accepted
    // above.
    if (i == dateEnd || !ReadTime(text, i, date)) return std::nullopt;
    return date;
}

std::optional<ReportDate> ParseIsoDay(std::string_view text) {
    // The length is tested first so that the two indexes are valid. The places of the hyphens
    // refuse "31-12-2026", which ParseReportDate alone would read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto date = ParseReportDate(text);
    if (!date || date->hasTime) return std::nullopt;
    return date;
}

}  // namespace inventory
