#include "platform/win32/win32_services.h"

namespace platform::win32 {

LocalTime Win32Clock::now() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    LocalTime local;
    local.year = time.wYear;
    local.month = time.wMonth;
    local.dayOfWeek = time.wDayOfWeek;
    local.day = time.wDay;
    local.hour = time.wHour;
    local.minute = time.wMinute;
    local.second = time.wSecond;
    local.milliseconds = time.wMilliseconds;
    return local;
}

}  // namespace platform::win32
