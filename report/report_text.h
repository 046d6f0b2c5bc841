#pragma once
#include <string>

#include "collect/summary.h"
#include "platform/clock.h"
#include "platform/locale.h"

namespace report {

// "Данные на " line's date and time: the time is left out at exactly midnight.
std::string DateTimeText(const platform::LocalTime& time, platform::Locale& locale);

// The ten report lines, each ended by CR LF, as Windows-1251 bytes.
std::string BuildReport(const collect::Summary& summary, const platform::LocalTime& now, platform::Locale& locale);

}  // namespace report
