#include "inventory/cli/options.h"

namespace inventory {

namespace {

Error Usage(Message reason) { return Error{{}, std::move(reason)}; }

enum class Value { NotThisOption, Given, Missing };

// "--csv FILE" or "--csv=FILE".
Value ValueOf(const std::string& name, const std::vector<std::string>& arguments, std::size_t& i, std::string& value) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) return Value::Missing;
        value = arguments[++i];
        return Value::Given;
    }
    if (argument.compare(0, name.size() + 1, name + "=") != 0) return Value::NotThisOption;
    value = argument.substr(name.size() + 1);
    return value.empty() ? Value::Missing : Value::Given;
}

bool IsDays(const std::string& text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// One option with a value: nothing when it is none of them.
std::optional<Status> ValueOption(const std::vector<std::string>& arguments, std::size_t& i, Options& options) {
    static const struct {
        const char* name;
        TextId what;
    } kOptions[] = {{"--csv", TextId::AFileName}, {"--html", TextId::AFileName},      {"--changes", TextId::AFileName},
                    {"--as-of", TextId::ADate},   {"--stale", TextId::ANumberOfDays}, {"--lang", TextId::ALanguage}};
    for (const auto& option : kOptions) {
        std::string value;
        const Value given = ValueOf(option.name, arguments, i, value);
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
        } else if (name == "--as-of") {
            options.asOf = ParseIsoDay(value);
            if (!options.asOf) return Status(notThis);
        } else if (name == "--lang") {
            options.language = LanguageNamed(value);
            if (!options.language) return Status(notThis);
        } else {
            if (!IsDays(value)) return Status(notThis);
            options.staleDays = std::stoll(value);
        }
        return Status();
    }
    return std::nullopt;
}

}  // namespace

Expected<Options> ParseOptions(const std::vector<std::string>& arguments) {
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
        } else if (const auto valued = ValueOption(arguments, i, options)) {
            if (!valued->ok()) return valued->error();
        } else {
            return Usage(Message{TextId::UnknownOption, {argument}, {}});
        }
    }
    if (options.help || options.version) return options;
    if (options.inputs.empty()) return Usage(Message{TextId::NoInput, {}, {}});
    if (!options.csvFile && !options.htmlFile && !options.changesFile) {
        options.csvFile = kDefaultCsvFile;
        options.htmlFile = kDefaultHtmlFile;
    }
    // Two outputs named alike are one file that both would be written to.
    const auto outputs = OutputOptions(options);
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

std::array<OutputOption, 3> OutputOptions(const Options& options) {
    return {{{"--csv", options.csvFile}, {"--html", options.htmlFile}, {"--changes", options.changesFile}}};
}

std::optional<Language> LanguageAsked(const std::vector<std::string>& arguments) {
    std::optional<Language> asked;
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i] == "--lang" && i + 1 < arguments.size()) {
            if (auto named = LanguageNamed(arguments[i + 1])) asked = named;
        } else if (arguments[i].compare(0, 7, "--lang=") == 0) {
            if (auto named = LanguageNamed(arguments[i].substr(7))) asked = named;
        }
    }
    return asked;
}

std::string UsageText(Language language) { return TextOf(TextId::Usage, language); }

}  // namespace inventory
