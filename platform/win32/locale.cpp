#include <vector>

#include "platform/win32/local_time.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

// Asks for the length first, then formats: the user's own pictures can be long.
template <typename Format>
std::string Formatted(Format format) {
    const int length = format(nullptr, 0);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    const int written = format(text.data(), length);
    if (written <= 0) return {};
    return std::string(text.data());
}

}  // namespace

char Win32Locale::DecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1) return '.';
    return separator[0];
}

std::string Win32Locale::ShortDate(const LocalTime& time) {
    const SYSTEMTIME system = ToSystemTime(time);
    return Formatted([&system](char* text, int length) {
        return GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &system, nullptr, text, length);
    });
}

std::string Win32Locale::LongTime(const LocalTime& time) {
    const SYSTEMTIME system = ToSystemTime(time);
    return Formatted([&system](char* text, int length) {
        return GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &system, nullptr, text, length);
    });
}

}  // namespace platform::win32
