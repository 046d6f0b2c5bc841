#pragma once
// LocalTime is laid out like SYSTEMTIME; these carry one into the other.
#include <windows.h>

#include "platform/clock.h"

namespace platform::win32 {

inline LocalTime ToLocalTime(const SYSTEMTIME& time) {
    return LocalTime{time.wYear, time.wMonth,  time.wDayOfWeek, time.wDay,
                     time.wHour, time.wMinute, time.wSecond,    time.wMilliseconds};
}

inline SYSTEMTIME ToSystemTime(const LocalTime& time) {
    return SYSTEMTIME{time.year, time.month,  time.dayOfWeek, time.day,
                      time.hour, time.minute, time.second,    time.milliseconds};
}

}  // namespace platform::win32
