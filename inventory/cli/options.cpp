/*
 * Turns command line arguments into Options, or into an error that names the offending option.
 * ParseOptions rewrites each argument with GnuSpelling, then tries it as an input, a flag, an
 * option with a value and a bundle of short flags, in that order. Once all are read it fills in
 * the default outputs and refuses two outputs with the same path. LanguageAsked walks the
 * arguments on its own, so it finds a language even where ParseOptions would fail.
 */
#include "inventory/cli/options.h"

#include <cctype>

namespace inventory {

namespace {

Error Usage(Message reason) { return Error{{}, std::move(reason)}; }

// The options that take a value, and what the value is.
const struct {
    const char* name;
    TextId what;
} kValueOptions[] = {
    {"--csv", TextId::AFileName},        {"--html", TextId::AFileName},        {"--changes", TextId::AFileName},
    {"--separator", TextId::ASeparator}, {"--cache", TextId::AFileName},       {"--as-of", TextId::ADate},
    {"--stale", TextId::ANumberOfDays},  {"--decreases-since", TextId::ADate}, {"--lang", TextId::ALanguage}};

// The long names that GnuSpelling accepts after a slash. Flag does the actual work, so a name must
// stand in both places.
const char* const kFlags[] = {"--help", "--version", "--recursive", "--no-recursive", "--cp1251", "--all"};

// "/csv:FILE" as "--csv=FILE", "/R" as "-r"; an argument that names no
// option stays as it is.
std::string GnuSpelling(const std::string& argument, OptionSpelling spelling) {
    if (argument == "/?") return "--help";
    if (!spelling.slashOptions || argument.size() < 2 || argument[0] != '/') return argument;
    // Only the first colon divides name from value, so /csv:C:\out.csv becomes --csv=C:\out.csv.
    const std::size_t colon = argument.find(':');
    std::string name = argument.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string value = colon == std::string::npos ? std::string() : "=" + argument.substr(colon + 1);
    // A value given to a flag is kept rather than dropped, so that it is refused later: /r:x
    // becomes -r=x, and the equals sign is then an unknown flag.
    if (name == "r" || name == "h") return "-" + name + value;
    for (const auto& option : kValueOptions) {
        if (option.name == "--" + name) return option.name + value;
    }
    for (const char* flag : kFlags) {
        if (flag == "--" + name) return flag + value;
    }
    // An absolute path such as /data/reports ends here and is taken as an input.
    return argument;
}

enum class Value { NotThisOption, Given, Missing };

// "--csv FILE" or "--csv=FILE".
Value ValueOf(const std::string& name, const std::string& argument, const std::vector<std::string>& arguments,
              std::size_t& i, std::string& value) {
    // In this form the next argument is the value whatever it looks like, even with a leading dash
    // or slash. Moving i on keeps the caller's loop from reading it again as an option.
    if (argument == name) {
        if (i + 1 >= arguments.size()) return Value::Missing;
        value = arguments[++i];
        return Value::Given;
    }
    // Comparing the equals sign too keeps a longer name that merely begins with this one from
    // matching.
    if (argument.compare(0, name.size() + 1, name + "=") != 0) return Value::NotThisOption;
    value = argument.substr(name.size() + 1);
    return value.empty() ? Value::Missing : Value::Given;
}

// Digits alone, so no sign or blank gets through, and at most six of them, so that std::stoll in
// ValueOption cannot overflow.
bool IsDays(const std::string& text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<char> SeparatorNamed(const std::string& text) {
    if (text == ";" || text == "semicolon") return ';';
    if (text == "," || text == "comma") return ',';
    if (text == "tab" || text == "\t") return '\t';
    return std::nullopt;
}

// One option with a value: nothing when it is none of them.
std::optional<Status> ValueOption(const std::string& argument, const std::vector<std::string>& arguments,
                                  std::size_t& i, Options& options) {
    for (const auto& option : kValueOptions) {
        std::string value;
        const Value given = ValueOf(option.name, argument, arguments, i, value);
        // The result has three meanings: nothing when no name matches, an error when the value is
        // missing or unfit, and success when it has been stored. An option given twice keeps its
        // last value.
        if (given == Value::NotThisOption) continue;
        const std::string name = option.name;
        if (given == Value::Missing) return Status(Usage(Message{TextId::NeedsValue, {name}, option.what}));
        const Error notThis = Usage(Message{TextId::NeedsValueNot, {name, value}, option.what});
        if (name == "--csv") {
            options.csvFile = std::filesystem::u8path(value);
        } else if (name == "--html") {
            options.htmlFile = std::filesystem::u8path(value);
        } else if (name == "--changes") {
            options.changesFile = std::filesystem::u8path(value);
        } else if (name == "--cache") {
            options.cacheFile = std::filesystem::u8path(value);
        } else if (name == "--separator") {
            options.csvSeparator = SeparatorNamed(value);
            if (!options.csvSeparator) return Status(notThis);
        } else if (name == "--as-of" || name == "--decreases-since") {
            // Both options take a day in the same form, so the reference picks which one is set.
            std::optional<ReportDate>& day = name == "--as-of" ? options.asOf : options.decreasesSince;
            day = ParseIsoDay(value);
            if (!day) return Status(notThis);
        } else if (name == "--lang") {
            options.language = LanguageNamed(value);
            if (!options.language) return Status(notThis);
        } else {
            // The branch for --stale, and for any name in kValueOptions without a branch above.
            if (!IsDays(value)) return Status(notThis);
            options.staleDays = std::stoll(value);
        }
        return Status();
    }
    return std::nullopt;
}

// A flag by any of its names: false when it is none of them.
bool Flag(const std::string& argument, Options& options) {
    if (argument == "-h" || argument == "-?" || argument == "--help") {
        options.help = true;
    } else if (argument == "-V" || argument == "--version") {
        options.version = true;
    } else if (argument == "-r" || argument == "--recursive") {
        options.recursive = true;
    } else if (argument == "--no-recursive") {
        options.recursive = false;
    } else if (argument == "--cp1251") {
        options.csvEncoding = CsvEncoding::Windows1251;
    } else if (argument == "--all") {
        options.allReports = true;
    } else {
        return false;
    }
    return true;
}

// "-rh": each letter a flag of its own.
Status BundledFlags(const std::string& argument, Options& options) {
    // Stops at the first unknown letter and names only that one: -rx reports -x. The flags set
    // before it do not matter, since ParseOptions then returns the error instead of the options.
    for (std::size_t k = 1; k < argument.size(); ++k) {
        const std::string single = std::string("-") + argument[k];
        if (!Flag(single, options)) return Usage(Message{TextId::UnknownOption, {single}, {}});
    }
    return Status();
}

}  // namespace

Expected<Options> ParseOptions(const std::vector<std::string>& arguments, OptionSpelling spelling) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // After -- every argument is an input exactly as written, so a file whose name begins with
        // a dash or looks like a slash option can be given.
        const std::string argument = optionsEnded ? arguments[i] : GnuSpelling(arguments[i], spelling);
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            options.inputs.push_back(std::filesystem::u8path(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (Flag(argument, options)) {
            continue;
        } else if (const auto valued = ValueOption(argument, arguments, i, options)) {
            if (!valued->ok()) return valued->error();
        } else if (argument.size() > 2 && argument[1] != '-') {
            const Status bundled = BundledFlags(argument, options);
            if (!bundled.ok()) return bundled.error();
        } else {
            return Usage(Message{TextId::UnknownOption, {argument}, {}});
        }
    }
    // Returned before the checks below, so that --help works without any input.
    if (options.help || options.version) return options;
    if (options.inputs.empty()) return Usage(Message{TextId::NoInput, {}, {}});
    // Asking for --changes or --cache alone still brings both default files; naming either table
    // file brings neither.
    if (!options.csvFile && !options.htmlFile) {
        options.csvFile = kDefaultCsvFile;
        options.htmlFile = kDefaultHtmlFile;
        options.defaultOutputs = true;
    }
    // Two outputs named alike are one file that both would be written to.
    const auto outputs = OutputOptions(options);
    // Compares each pair once, after the defaults are filled in, so a clash with a default file is
    // found too. The comparison is of the text alone: ./a.csv and a.csv are the same, but links on
    // the disk are not followed. Outputs not asked for match nothing.
    for (std::size_t a = 0; a < outputs.size(); ++a) {
        for (std::size_t b = a + 1; b < outputs.size(); ++b) {
            const auto& first = outputs[a].file;
            const auto& second = outputs[b].file;
            if (first && second && first->lexically_normal() == second->lexically_normal()) {
                return Usage(Message{TextId::SameFile, {outputs[a].name, outputs[b].name}, {}});
            }
        }
    }
    return options;
}

// An output has to be listed here to take part in the check for equal names.
std::array<OutputOption, 4> OutputOptions(const Options& options) {
    return {{{"--csv", options.csvFile},
             {"--html", options.htmlFile},
             {"--changes", options.changesFile},
             {"--cache", options.cacheFile}}};
}

std::optional<Language> LanguageAsked(const std::vector<std::string>& arguments, OptionSpelling spelling) {
    std::optional<Language> asked;
    // Stops at --, behind which arguments are inputs. A language name that is not known is passed
    // over, and of several known ones the last counts.
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        const std::string argument = GnuSpelling(arguments[i], spelling);
        if (argument == "--lang" && i + 1 < arguments.size()) {
            if (auto named = LanguageNamed(arguments[i + 1])) asked = named;
        } else if (argument.compare(0, 7, "--lang=") == 0) {
            if (auto named = LanguageNamed(argument.substr(7))) asked = named;
        }
    }
    return asked;
}

std::string UsageText(Language language) { return TextOf(TextId::Usage, language); }

}  // namespace inventory
