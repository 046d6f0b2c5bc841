#include "inventory/options.h"

#include <stdexcept>

namespace inventory {

namespace {

// "--csv FILE" or "--csv=FILE"; nothing when argument is some other option.
std::optional<std::string> ValueOf(const std::string& name, const char* what, const std::vector<std::string>& arguments,
                                   std::size_t& i) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) throw UsageError(name + " needs " + what);
        return arguments[++i];
    }
    if (argument.compare(0, name.size() + 1, name + "=") == 0) {
        const std::string value = argument.substr(name.size() + 1);
        if (value.empty()) throw UsageError(name + " needs " + what);
        return value;
    }
    return std::nullopt;
}

std::int64_t DaysOf(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        throw UsageError("--stale needs a number of days, not \"" + text + "\"");
    }
    return std::stoll(text);
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            options.inputs.push_back(std::filesystem::u8path(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "-r" || argument == "--recursive") {
            options.recursive = true;
        } else if (argument == "--cp1251") {
            options.csvFlavour = CsvFlavour::Windows1251;
        } else if (argument == "--all") {
            options.allReports = true;
        } else if (auto csv = ValueOf("--csv", "a file name", arguments, i)) {
            options.csvFile = std::filesystem::u8path(*csv);
        } else if (auto html = ValueOf("--html", "a file name", arguments, i)) {
            options.htmlFile = std::filesystem::u8path(*html);
        } else if (auto asOf = ValueOf("--as-of", "a date YYYY-MM-DD", arguments, i)) {
            options.asOf = ParseIsoDay(*asOf);
            if (!options.asOf) throw UsageError("--as-of needs a date YYYY-MM-DD, not \"" + *asOf + "\"");
        } else if (auto stale = ValueOf("--stale", "a number of days", arguments, i)) {
            options.staleDays = DaysOf(*stale);
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    if (options.help || options.version) return options;
    if (options.inputs.empty()) throw UsageError("no folder of reports given");
    if (!options.csvFile && !options.htmlFile) {
        options.csvFile = kDefaultCsvFile;
        options.htmlFile = kDefaultHtmlFile;
    }
    if (options.csvFile && options.htmlFile &&
        options.csvFile->lexically_normal() == options.htmlFile->lexically_normal()) {
        throw UsageError("--csv and --html name the same file");
    }
    return options;
}

std::string UsageText() {
    return "Usage: velmora-inventory [options] FOLDER|REPORT...\n"
           "Reads the Velmora reports (*.txt) in each FOLDER, and each REPORT file,\n"
           "into one table: one row per computer, from its newest report.\n"
           "\n"
           "Options:\n"
           "  --csv FILE       write the table as CSV to FILE\n"
           "  --html FILE      write the table as a web page to FILE\n"
           "                   (without either, both: inventory.csv and inventory.html\n"
           "                   in the current folder)\n"
           "  --cp1251         CSV in Windows-1251 with \";\" between cells and a decimal\n"
           "                   comma, for older Russian spreadsheets (default: UTF-8)\n"
           "  -r, --recursive  read the subfolders too\n"
           "  --all            one row per report file instead of per computer\n"
           "  --as-of DATE     count the age of reports in days up to DATE (YYYY-MM-DD;\n"
           "                   default today)\n"
           "  --stale DAYS     mark computers whose newest report is older than DAYS\n"
           "  -h, --help       show this help\n"
           "  --version        show the version\n"
           "\n"
           "Exit status: 0 every report read, 1 some files skipped (listed on\n"
           "standard error), 2 bad command line or an output file not written.\n";
}

}  // namespace inventory
