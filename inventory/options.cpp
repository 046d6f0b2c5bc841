#include "inventory/options.h"

#include <stdexcept>

namespace inventory {

namespace {

// "--csv FILE" or "--csv=FILE"; nothing when argument is some other option.
std::optional<std::string> ValueOf(const std::string& name, const std::vector<std::string>& arguments,
                                   std::size_t& i) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) throw UsageError(name + " needs a file name");
        return arguments[++i];
    }
    if (argument.compare(0, name.size() + 1, name + "=") == 0) {
        const std::string value = argument.substr(name.size() + 1);
        if (value.empty()) throw UsageError(name + " needs a file name");
        return value;
    }
    return std::nullopt;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            options.folders.emplace_back(argument);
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
        } else if (auto csv = ValueOf("--csv", arguments, i)) {
            options.csvFile = *csv;
        } else if (auto html = ValueOf("--html", arguments, i)) {
            options.htmlFile = *html;
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    if (options.help || options.version) return options;
    if (options.folders.empty()) throw UsageError("no folder of reports given");
    if (!options.csvFile && !options.htmlFile) {
        options.csvFile = kDefaultCsvFile;
        options.htmlFile = kDefaultHtmlFile;
    }
    return options;
}

std::string UsageText() {
    return "Usage: velmora-inventory [options] FOLDER...\n"
           "Reads the Velmora reports (*.txt) in each FOLDER into one table.\n"
           "\n"
           "Options:\n"
           "  --csv FILE       write the table as CSV to FILE\n"
           "  --html FILE      write the table as a web page to FILE\n"
           "                   (without either, both: inventory.csv and inventory.html\n"
           "                   in the current folder)\n"
           "  --cp1251         CSV in Windows-1251 with \";\" between cells and a decimal\n"
           "                   comma, for older Russian spreadsheets (default: UTF-8)\n"
           "  -r, --recursive  read the subfolders too\n"
           "  -h, --help       show this help\n"
           "  --version        show the version\n"
           "\n"
           "Exit status: 0 every report read, 1 some files skipped (listed on\n"
           "standard error), 2 bad command line or an output file not written.\n";
}

}  // namespace inventory
