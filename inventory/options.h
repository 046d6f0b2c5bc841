#pragma once
// The command line of velmora-inventory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "inventory/csv_writer.h"
#include "inventory/error.h"
#include "inventory/report_date.h"

namespace inventory {

struct Options {
    bool help = false;
    bool version = false;
    std::vector<std::filesystem::path> inputs;      // folders of reports, or report files
    std::optional<std::filesystem::path> csvFile;   // none: no CSV file
    std::optional<std::filesystem::path> htmlFile;  // none: no page
    CsvFlavour csvFlavour = CsvFlavour::Utf8;
    bool recursive = false;
    bool allReports = false;         // one row per report file
    std::optional<ReportDate> asOf;  // none: today
    std::optional<std::int64_t> staleDays;
};

inline constexpr char kDefaultCsvFile[] = "inventory.csv";
inline constexpr char kDefaultHtmlFile[] = "inventory.html";

// Without --csv and --html both files are written under their default names
// in the current folder. Paths are UTF-8. A bad command line gives an Error
// of no path.
Expected<Options> ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace inventory
