#include "report/temporary_path.h"

#include <cstdint>

namespace report {

namespace {

// The last four lower-case hexadecimal digits.
std::string Hex4(std::uint32_t value) {
    std::string digits(4, '0');
    for (int i = 3; i >= 0; --i, value /= 16) digits[i] = "0123456789abcdef"[value % 16];
    return digits;
}

}  // namespace

std::optional<std::string> TemporaryPath(const std::string& path, platform::RunStamp stamp, std::uint32_t attempt) {
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    const std::size_t folderLength = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    std::string temporary =
        path.substr(0, folderLength) + "~" + Hex4(stamp.processId) + Hex4(stamp.tickCount + attempt);
    if (temporary.size() > platform::kLongestPath) return std::nullopt;
    return temporary;
}

}  // namespace report
