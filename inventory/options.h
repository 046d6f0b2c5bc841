#pragma once
// The command line of velmora-inventory.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "inventory/csv_writer.h"

namespace inventory {

struct Options {
    bool help = false;
    bool version = false;
    std::vector<std::filesystem::path> folders;
    std::optional<std::filesystem::path> csvFile;   // none: no CSV file
    std::optional<std::filesystem::path> htmlFile;  // none: no page
    CsvFlavour csvFlavour = CsvFlavour::Utf8;
    bool recursive = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr char kDefaultCsvFile[] = "inventory.csv";
inline constexpr char kDefaultHtmlFile[] = "inventory.html";

// Without --csv and --html both files are written under their default names
// in the current folder. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace inventory
