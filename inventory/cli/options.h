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
    std::optional<std::filesystem::path> cacheFile;    // none: every file read
    bool defaultOutputs = false;                       // the table's files by their default names
    CsvEncoding csvEncoding = CsvEncoding::Utf8;
    std::optional<char> csvSeparator;  // none: the language's
    // A folder a month is the layout the guides give, so subfolders are read
    // unless --no-recursive says otherwise.
    bool recursive = true;
    bool allReports = false;         // one row per report file
    std::optional<ReportDate> asOf;  // none: today
    std::optional<std::int64_t> staleDays;
    std::optional<ReportDate> decreasesSince;  // none: no check
    std::optional<Language> language;          // none: the environment's
};

inline constexpr char kDefaultCsvFile[] = "inventory.csv";
inline constexpr char kDefaultHtmlFile[] = "inventory.html";

// How the command line may be spelled besides the GNU way ("--csv FILE",
// "--csv=FILE", "-rh"): "/?" always; with slashOptions (the Windows build)
// also every option after a slash, in any letter case, its value after ":"
// or as the next argument ("/csv:FILE", "/R", "/lang ru"). An argument with
// a slash that names no option is a path.
struct OptionSpelling {
    bool slashOptions = false;
};

// Without --csv and --html the table is written under the default names
// in the current folder, beside any --changes file. Paths are UTF-8. A bad
// command line gives an Error of no path.
Expected<Options> ParseOptions(const std::vector<std::string>& arguments, OptionSpelling spelling = {});

// The language --lang names, when it names one; so that the rest of the
// command line is judged in it.
std::optional<Language> LanguageAsked(const std::vector<std::string>& arguments, OptionSpelling spelling = {});

// The files written, by the option that names them; none where not written.
// The cache among them, so that no output is written over it.
struct OutputOption {
    const char* name;
    const std::optional<std::filesystem::path>& file;
};
std::array<OutputOption, 4> OutputOptions(const Options& options);

std::string UsageText(Language language);

}  // namespace inventory
