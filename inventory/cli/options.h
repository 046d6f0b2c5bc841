#pragma once
// The command line of velmora-inventory.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "inventory/output/csv/csv_writer.h"
#include "inventory/parse/report_date.h"
#include "inventory/text/error.h"
#include "inventory/text/language.h"
#include "inventory/text/tool_texts.h"

namespace inventory {

struct Options {
    bool help = false;
    bool version = false;
    std::vector<std::filesystem::path> inputs;         // folders of reports, or report files
    std::optional<std::filesystem::path> csvFile;      // none: no CSV file
    std::optional<std::filesystem::path> htmlFile;     // none: no page
    std::optional<std::filesystem::path> changesFile;  // none: no list of changes
    CsvFlavour csvFlavour = CsvFlavour::Utf8;
    bool recursive = false;
    bool allReports = false;         // one row per report file
    std::optional<ReportDate> asOf;  // none: today
    std::optional<std::int64_t> staleDays;
    std::optional<Language> language;  // none: the environment's
};

inline constexpr char kDefaultCsvFile[] = "inventory.csv";
inline constexpr char kDefaultHtmlFile[] = "inventory.html";

// Without --csv, --html and --changes the first two are written under their default names
// in the current folder. Paths are UTF-8. A bad command line gives an Error
// of no path.
Expected<Options> ParseOptions(const std::vector<std::string>& arguments);

// The language --lang names, when it names one; so that the rest of the
// command line is judged in it.
std::optional<Language> LanguageAsked(const std::vector<std::string>& arguments);

// The files written, by the option that names them; none where not written.
struct OutputOption {
    const char* name;
    const std::optional<std::filesystem::path>& file;
};
std::array<OutputOption, 3> OutputOptions(const Options& options);

std::string UsageText(Language language);

}  // namespace inventory
