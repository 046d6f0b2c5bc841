#include "report/report_path.h"

#include <cstring>

namespace report {

namespace {

std::string FileNameSafe(std::string name) {
    for (char& c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || std::strchr("\\/:*?\"<>|", c)) c = '_';
    }
    return name;
}

}  // namespace

std::string MakeReportPath(const std::string& reportTemplate, const std::string& computerName) {
    const std::size_t lastSeparator = reportTemplate.find_last_of("\\:");
    const std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::string path =
        reportTemplate.substr(0, nameStart) + FileNameSafe(computerName) + "_" + reportTemplate.substr(nameStart);
    return path.substr(0, 255);
}

}  // namespace report
