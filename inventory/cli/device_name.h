#pragma once
// The names that Windows takes for a device rather than a file.
#include <optional>
#include <string>
#include <string_view>

namespace inventory {

// The device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, COM¹ to LPT³,
// in capitals) that Windows opens for a UTF-8 path whose last part is named
// so, in any case, with any extension or stream, and with the trailing dots
// and blanks that Windows drops; none for the name of a file.
std::optional<std::string> WindowsDeviceNamed(std::string_view path);

}  // namespace inventory
