#pragma once
// The error texts name a path or a value where their "%s" stands.
#include <string>

namespace texts {

// format with its first "%s" replaced by argument.
inline std::string FillPlaceholder(const std::string& format, const std::string& argument) {
    std::string result = format;
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, argument);
    return result;
}

}  // namespace texts
