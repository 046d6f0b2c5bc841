/*
 * Replaces the version text, and from build 22000 the product's name, with what the NT key's own
 * values say. All three values are read before either output is touched, so a failed read leaves
 * both as they were.
 */
#include "collect/windows_version.h"

#include <cstdint>

namespace collect {

namespace {
constexpr char kWindows10[] = "Windows 10";
constexpr char kWindows11[] = "Windows 11";
constexpr long kFirstWindows11Build = 22000;

// Stops at the first character that is no digit, so "22631x" gives 22631 and "x" gives 0. The
// bound ends the loop before a 32-bit long could overflow.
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
    // A system that records no real version keeps the name and version it has.
    const platform::Expected<std::int32_t> major = ntKey.ReadInteger("CurrentMajorVersionNumber");
    if (!major.ok()) return;
    const platform::Expected<std::int32_t> minor = ntKey.ReadInteger("CurrentMinorVersionNumber");
    if (!minor.ok()) return;
    const platform::Expected<std::string> currentBuild = ntKey.ReadString("CurrentBuild");
    if (!currentBuild.ok()) return;
    const std::string& build = currentBuild.value();
    version = std::to_string(major.value()) + "." + std::to_string(minor.value()) + "." + build;
    // Only the prefix is swapped: "Windows 10 Pro" becomes "Windows 11 Pro".
    if (productName.compare(0, sizeof kWindows10 - 1, kWindows10) == 0 &&
        LeadingNumber(build) >= kFirstWindows11Build) {
        productName.replace(0, sizeof kWindows10 - 1, kWindows11);
    }
}

}  // namespace collect
