#include "report/report_path.h"

#include <string_view>

#include "collect/text_rules.h"

namespace report {

namespace {

std::string FileNameSafe(std::string name) {
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos) c = '_';
    }
    return name;
}

// Windows opens a device, not a file, for a name whose part before the first
// dot, without the blanks at its end, is one of these in any letter case.
bool NamesADevice(const std::string& fileName) {
    std::string stem = collect::UpperLatin(fileName.substr(0, fileName.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (stem == device) return true;
    }
    const bool numbered = stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0);
    return numbered && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string MakeReportPath(const std::string& reportTemplate, const std::string& computerName) {
    const std::size_t lastSeparator = reportTemplate.find_last_of("\\:");
    const std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::string folder = reportTemplate.substr(0, nameStart);
    const std::string path =
        (folder + FileNameSafe(computerName) + "_" + reportTemplate.substr(nameStart)).substr(0, 255);
    if (nameStart >= path.size() || !NamesADevice(path.substr(nameStart))) return path;
    return (folder + "_" + path.substr(nameStart)).substr(0, 255);
}

}  // namespace report
