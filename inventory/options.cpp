/*
 * Turns the arguments into an Options, or into an Error that says what is wrong. ParseOptions
 * walks them once from left to right, handling plain flags itself and leaving the rest to
 * ValueOption, which tries its table of names through ValueOf. Both helpers share the index i,
 * which ValueOf moves on when a value stands in the next argument. Rules that involve several
 * options, such as the default file names, wait until the walk is over, so the order of options
 * does not matter to them.
 */
#include "inventory/options.h"

namespace inventory {

namespace {

Error Usage(std::string reason) { return Error{{}, std::move(reason)}; }

// Missing is kept apart from NotThisOption so that a bare "--csv" at the end is reported as
// lacking its file name, not as an unknown option.
enum class Value { NotThisOption, Given, Missing };

// "--csv FILE" or "--csv=FILE".
Value ValueOf(const std::string& name, const std::vector<std::string>& arguments, std::size_t& i, std::string& value) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) return Value::Missing;
        // The next argument is taken whatever it looks like: "--csv --html" names a file "--html".
        // Leaving i on the value keeps the caller's loop from reading it again.
        value = arguments[++i];
        return Value::Given;
    }
    if (argument.compare(0, name.size() + 1, name + "=") != 0) return Value::NotThisOption;
    value = argument.substr(name.size() + 1);
    return value.empty() ? Value::Missing : Value::Given;
}

// Six digits at most, so 999999 is the largest number and std::stoll cannot overflow on a text
// that passes; a sign or a blank is refused.
bool IsDays(const std::string& text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// One option with a value: nothing when it is none of them.
std::optional<Status> ValueOption(const std::vector<std::string>& arguments, std::size_t& i, Options& options) {
    static const struct {
        const char* name;
        const char* what;
    } kOptions[] = {{"--csv", "a file name"},
                    {"--html", "a file name"},
                    {"--as-of", "a date YYYY-MM-DD"},
                    {"--stale", "a number of days"}};
    for (const auto& option : kOptions) {
        std::string value;
        const Value given = ValueOf(option.name, arguments, i, value);
        if (given == Value::NotThisOption) continue;
        const std::string name = option.name;
        if (given == Value::Missing) return Status(Usage(name + " needs " + option.what));
        if (name == "--csv") {
            options.csvFile = std::filesystem::u8path(value);
        } else if (name == "--html") {
            options.htmlFile = std::filesystem::u8path(value);
        } else if (name == "--as-of") {
            options.asOf = ParseIsoDay(value);
            if (!options.asOf) return Status(Usage(name + " needs " + option.what + ", not \"" + value + "\""));
        } else {
            // Only "--stale" is left here; another name added to the table needs its own branch
            // above, or its value would be read as days.
            if (!IsDays(value)) return Status(Usage(name + " needs " + option.what + ", not \"" + value + "\""));
            options.staleDays = std::stoll(value);
        }
        return Status();
    }
    // No value tells the caller that the argument is still unclaimed, while an ok Status means
    // that it was used up.
    return std::nullopt;
}

}  // namespace

Expected<Options> ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" even an argument such as "-old" is an input; before it, a lone "-" is an
        // unknown option.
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
        } else if (const auto valued = ValueOption(arguments, i, options)) {
            if (!valued->ok()) return valued->error();
        } else {
            return Usage("unknown option " + argument);
        }
    }
    // Help and version need no inputs, but a bad option anywhere on the line has already returned
    // its Error by now.
    if (options.help || options.version) return options;
    if (options.inputs.empty()) return Usage("no folder of reports given");
    if (!options.csvFile && !options.htmlFile) {
        options.csvFile = kDefaultCsvFile;
        options.htmlFile = kDefaultHtmlFile;
    }
    // Compared as normalized text, without asking the file system: "out.csv" and "./out.csv" count
    // as one file.
    if (options.csvFile && options.htmlFile &&
        options.csvFile->lexically_normal() == options.htmlFile->lexically_normal()) {
        return Usage("--csv and --html name the same file");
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
