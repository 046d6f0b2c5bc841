#include "report/temporary_path.h"

#include <algorithm>
#include <cstdio>

namespace report {

std::string TemporaryPath(const std::string& path, platform::RunStamp stamp) {
    char ending[32];
    std::snprintf(ending, sizeof ending, ".%lx-%lx.tmp", static_cast<unsigned long>(stamp.processId),
                  static_cast<unsigned long>(stamp.tickCount));
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    const std::size_t folderLength = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t room = 255 - std::min<std::size_t>(255, std::char_traits<char>::length(ending));
    const std::size_t kept = std::max(folderLength, std::min(path.size(), room));
    return path.substr(0, kept) + ending;
}

}  // namespace report
