#include "platform/win32/local_time.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

LocalTime Win32Clock::Now() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return ToLocalTime(time);
}

}  // namespace platform::win32
