#include <cstddef>
#include <cstdint>
#include <string>

#include "report/report_path.h"

// Input: a computer name, a NUL, then the template.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string computer = split == std::string::npos ? "" : input.substr(0, split);
    const std::string reportTemplate = split == std::string::npos ? input : input.substr(split + 1);
    const std::string path = report::MakeReportPath(reportTemplate, computer);
    if (path.size() > 255) __builtin_trap();
    const std::size_t folderEnd = reportTemplate.find_last_of("\\:");
    const std::string folder = folderEnd == std::string::npos ? "" : reportTemplate.substr(0, folderEnd + 1);
    // The report always stays in the template's folder.
    if (path.compare(0, folder.size(), folder.substr(0, path.size())) != 0) __builtin_trap();
    // Whatever the computer name holds, the file name has no folder of its own.
    if (path.size() > folder.size() && path.find_first_of("\\:", folder.size()) != std::string::npos) __builtin_trap();
    return 0;
}
