#include "collect/windows_version.h"

#include <cstdint>
#include <exception>

namespace collect {

namespace {
constexpr char kWindows10[] = "Windows 10";
constexpr char kWindows11[] = "Windows 11";
constexpr long kFirstWindows11Build = 22000;

long LeadingNumber(const std::string& text) {
    long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || number > 100000000) break;
        number = number * 10 + (c - '0');
    }
    return number;
}
}  // namespace

void ApplyCurrentWindowsVersion(RegistryAccessor& ntKey, std::string& productName, std::string& version) {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::string build;
    try {
        major = ntKey.ReadInteger("CurrentMajorVersionNumber");
        minor = ntKey.ReadInteger("CurrentMinorVersionNumber");
        build = ntKey.ReadString("CurrentBuild");
    } catch (const std::exception&) {
        // Not a system that records its real version: the old rule stands.
        return;
    }
    version = std::to_string(major) + "." + std::to_string(minor) + "." + build;
    if (productName.compare(0, sizeof kWindows10 - 1, kWindows10) == 0 && LeadingNumber(build) >= kFirstWindows11Build) {
        productName.replace(0, sizeof kWindows10 - 1, kWindows11);
    }
}

}  // namespace collect
