#include "report/temporary_path.h"

#include <algorithm>
#include <cstdint>

namespace report {

namespace {

// Lower-case hexadecimal without leading zeros.
std::string Hex(std::uint32_t value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
        value /= 16;
    } while (value != 0);
    return digits;
}

}  // namespace

std::string TemporaryPath(const std::string& path, platform::RunStamp stamp) {
    const std::string ending = "." + Hex(stamp.processId) + "-" + Hex(stamp.tickCount) + ".tmp";
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    const std::size_t folderLength = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t room = 255 - std::min<std::size_t>(255, ending.size());
    const std::size_t kept = std::max(folderLength, std::min(path.size(), room));
    return path.substr(0, kept) + ending;
}

}  // namespace report
