/*
 * Turns the bytes of a report file into a ParsedReport, or into the problem that keeps it from
 * being read. ParseReport brings the text to Windows-1251, splits it into lines, checks the
 * heading and the number of lines, and then calls one rule per line, in order, until one reports
 * damage. The rules come from a table built at compile time out of VELMORA_REPORT_FIELDS and the
 * two hyphen rules. They work on views into the bytes and write into one shared ParsedReport,
 * where doubts that don't stop the reading are gathered as warnings.
 */
#include "inventory/parse/report_parser.h"

#include <array>
#include <optional>
#include <vector>

#include "inventory/parse/report_date.h"
#include "inventory/text/error.h"
#include "inventory/text/cp1251.h"
#include "inventory/text/visible_text.h"
#include "texts/literals.h"

namespace inventory {
namespace {

// Counts the two hyphen rules as well as the fields' lines. It sizes the rule table, so a field on
// a line beyond it stops the build.
constexpr std::size_t kLineCount = 10;
// The two hyphen rules differ in length by one, and IsRule compares exactly, so neither passes for
// the other.
constexpr std::size_t kOpeningRuleLength = 33;
constexpr std::size_t kClosingRuleLength = 32;

// Lines end in CR LF as written, or in LF after a copy through Unix tools.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    // The lines are views into bytes, so the buffer behind it must outlive them. A final line feed
    // adds no empty line: "a\n" gives one line, "a\n\n" two.
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Without this stop end + 1 would wrap to 0 for the last line, nothing would be removed
        // and the loop would never finish.
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// substr cuts the length to what is there, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Text(std::string_view cp1251) { return VisibleText(Cp1251ToUtf8(cp1251)); }

bool IsBlank(std::string_view text) {
    for (char c : text) {
        // The cast matters where char is signed: Cyrillic letters in Windows-1251 are bytes above
        // 127, which would be negative and pass for blanks.
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

template <typename Number>
std::optional<Number> ParseInteger(std::string_view text, bool allowMinus) {
    // Pass allowMinus only with a signed Number, as the value is negated at the end. A lone "-"
    // leaves an empty text and is refused.
    const bool negative = allowMinus && !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    // 18 digits fit both a signed and an unsigned 64-bit number.
    if (text.empty() || text.size() > 18) return std::nullopt;
    Number value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<Number>(c - '0');
    }
    return negative ? static_cast<Number>(-value) : value;
}

bool IsDottedAddress(std::string_view text) {
    int parts = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // The length is limited before parsing, so "0001" is refused although its value would fit.
        // An empty part, as in "1..2.3" or after a final dot, fails in ParseInteger.
        const auto number = part.size() <= 3 ? ParseInteger<unsigned>(part, false) : std::nullopt;
        if (!number || *number > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts == 4;
}

// Keeps two cases apart: nothing when the label is missing, an empty view when the label is there
// with no value after it. The rules treat the first as damage, while several accept the second as
// a value not given.
std::optional<std::string_view> After(std::string_view line, std::string_view label) {
    if (!StartsWith(line, label)) return std::nullopt;
    return line.substr(label.size());
}

bool IsRule(std::string_view line, std::size_t length) { return line == std::string(length, '-'); }

ReportProblem Damaged(std::size_t line, TextId what) {
    return ReportProblem{ReportProblemKind::Damaged, Message{TextId::Damaged, {std::to_string(line)}, what}};
}

// The rules of the lines, one each: given the line's text and number, each
// reads its fields into the record, or tells how the line is damaged.
using Found = std::optional<ReportProblem>;

// The heading was what made the file a report.
Found ReadDate(std::string_view text, std::size_t, ParsedReport& parsed) {
    // Dereferenced without a test because ParseReport has already checked that the first line
    // starts with this heading. Calling the rule on any other line would break that.
    const std::string_view date = *After(text, texts::kReportDateHeading);
    parsed.record.date = ParseReportDate(date);
    // An unreadable date costs only a warning; the record goes on without one.
    if (!parsed.record.date) parsed.warnings.push_back(Message{TextId::DateNotUnderstood, {Text(date)}, {}});
    return std::nullopt;
}

Found ReadOpeningRule(std::string_view text, std::size_t line, ParsedReport&) {
    if (!IsRule(text, kOpeningRuleLength)) return Damaged(line, TextId::NotOpeningRule);
    return std::nullopt;
}

Found ReadComputer(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto computer = After(text, texts::kReportComputer);
    if (!computer) return Damaged(line, TextId::NotComputerLine);
    parsed.record.computer = Text(*computer);
    return std::nullopt;
}

Found ReadSystem(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto system = After(text, texts::kReportSystem);
    if (!system) return Damaged(line, TextId::NotSystemLine);
    parsed.record.system = Text(*system);
    return std::nullopt;
}

Found ReadAddress(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto address = After(text, texts::kReportAddress);
    if (!address) return Damaged(line, TextId::NotAddressLine);
    // Three forms pass: an empty value, the mark for no TCP/IP, and four numbers of 0..255. The
    // comparison is made on the Windows-1251 bytes, before Text converts them.
    if (!address->empty() && *address != texts::kNoTcpIp && !IsDottedAddress(*address)) {
        return Damaged(line, TextId::NoDottedAddress);
    }
    parsed.record.ipAddress = Text(*address);
    return std::nullopt;
}

Found ReadProcessor(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto processor = After(text, texts::kReportProcessor);
    if (!processor) return Damaged(line, TextId::NotProcessorLine);
    parsed.record.processor = Text(*processor);
    return std::nullopt;
}

// The registry's frequency or the timed loop's rating.
Found ReadClock(std::string_view text, std::size_t line, ParsedReport& parsed) {
    ReportRecord& record = parsed.record;
    std::string_view figure;
    // The label and the unit are tested as a pair, and the unit only in what follows the label, so
    // the two can't overlap and the length subtracted below never exceeds the text.
    if (const auto frequency = After(text, texts::kReportFrequency);
        frequency && EndsWith(*frequency, texts::kReportMHz)) {
        figure = frequency->substr(0, frequency->size() - std::string_view(texts::kReportMHz).size());
    } else if (const auto rating = After(text, texts::kReportRating);
               rating && EndsWith(*rating, texts::kReportRatingMHz)) {
        figure = rating->substr(0, rating->size() - std::string_view(texts::kReportRatingMHz).size());
        // Set before the figure is looked at, so a rating line without a figure still leaves the
        // flag on, with clockMHz empty.
        record.clockIsRating = true;
    } else {
        return Damaged(line, TextId::NotClockLine);
    }
    // Empty before any collection; the two marks stand where no figure was had.
    if (figure.empty() || figure == texts::kClockNotMeasured || figure == texts::kClockPending) return std::nullopt;
    // A minus sign is allowed here, unlike for the memory, so a negative whole number is kept as
    // written and not reported as damage.
    record.clockMHz = ParseInteger<std::int64_t>(figure, true);
    if (!record.clockMHz) return Damaged(line, TextId::ClockNotWhole);
    return std::nullopt;
}

Found ReadMemory(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto memory = After(text, texts::kReportMemory);
    if (!memory || !EndsWith(*memory, texts::kReportMegabytes)) return Damaged(line, TextId::NotMemoryLine);
    const std::string_view megabytes =
        memory->substr(0, memory->size() - std::string_view(texts::kReportMegabytes).size());
    // A label and unit with nothing between them is a valid line: memoryMB stays empty, which is
    // not the same as 0.
    if (megabytes.empty()) return std::nullopt;
    parsed.record.memoryMB = ParseInteger<std::uint64_t>(megabytes, false);
    if (!parsed.record.memoryMB) return Damaged(line, TextId::MemoryNotWhole);
    return std::nullopt;
}

Found ReadDisks(std::string_view text, std::size_t line, ParsedReport& parsed) {
    const auto disks = After(text, texts::kReportDisks);
    if (!disks) return Damaged(line, TextId::NotDiskLine);
    // The power of ten that brings the figure to gigabytes. With -3 a figure of 512 megabytes
    // becomes 512 * 10^-3, shown as 0.512, with no rounding.
    int megabytesToGigabytes = 0;
    std::string_view figure;
    if (EndsWith(*disks, texts::kGigabytes)) {
        figure = disks->substr(0, disks->size() - std::string_view(texts::kGigabytes).size());
    } else if (EndsWith(*disks, texts::kMegabytes)) {
        figure = disks->substr(0, disks->size() - std::string_view(texts::kMegabytes).size());
        megabytesToGigabytes = -3;
    } else {
        return Damaged(line, TextId::DiskUnit);
    }
    if (figure.empty()) return std::nullopt;
    const auto number = ParseDecimal(figure);
    if (!number) return Damaged(line, TextId::DiskNotNumber);
    parsed.record.diskGB = number->Scaled(megabytesToGigabytes);
    return std::nullopt;
}

Found ReadClosingRule(std::string_view text, std::size_t line, ParsedReport&) {
    if (!IsRule(text, kClosingRuleLength)) return Damaged(line, TextId::NotClosingRule);
    return std::nullopt;
}

using LineRule = Found (*)(std::string_view text, std::size_t line, ParsedReport& parsed);

// The rule of each line, from 1: the fields' from their table, the hyphen
// rules that frame them; none where two rules would read one line.
struct LineRules {
    // Indexed by line number, so entry 0 stays null and is never called.
    std::array<LineRule, kLineCount + 1> of{};
    bool eachOnce = true;
};

constexpr LineRules RulesOfLines() {
    LineRules rules;
    const auto rule = [&rules](std::size_t line, LineRule read) {
        if (line < 1 || line > kLineCount || (rules.of[line] != nullptr && rules.of[line] != read)) {
            rules.eachOnce = false;
        } else {
            rules.of[line] = read;
        }
    };
    rule(2, ReadOpeningRule);
    rule(kLineCount, ReadClosingRule);
// Takes only the line and the rule from each row. A new field on an already read line must name
// that line's rule, and the rule must be extended to fill it.
#define VELMORA_FIELD_RULE(field, line, read, ...) rule(line, read);
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_RULE)
#undef VELMORA_FIELD_RULE
    for (std::size_t line = 1; line <= kLineCount; ++line) rules.eachOnce = rules.eachOnce && rules.of[line] != nullptr;
    return rules;
}

// Being constexpr, the table is checked by the assertion below during the build, so ParseReport
// can call each entry without testing for null.
constexpr LineRules kLineRules = RulesOfLines();
static_assert(kLineRules.eachOnce, "every line of a report has one rule, its fields' or a hyphen rule");

}  // namespace

// Passes on only the message, wrapped in an Error for the overload that takes one; the problem's
// kind is dropped.
void EndOnValueOfError(const ReportProblem& problem) { EndOnValueOfError(Error{{}, problem.what}); }

ReadReport ParseReport(std::string_view bytes) {
    if (bytes.empty()) return ReportProblem{ReportProblemKind::Empty, Message{TextId::EmptyReport, {}, {}}};
    // An editor's UTF-8 re-save is read as the Windows-1251 it was; characters
    // that code page lacks can't have been in the program's report.
    std::string recoded;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark has to be cut off, or the heading would not stand at the start of the text. A
    // re-save without the mark is recognised below by the heading's own UTF-8 bytes.
    if (StartsWith(bytes, kByteOrderMark)) {
        recoded = Utf8ToCp1251(bytes.substr(kByteOrderMark.size()));
        // From here bytes views recoded, and so do the split lines, which is why recoded is
        // declared outside these branches and must not change afterwards.
        bytes = recoded;
    } else if (StartsWith(bytes, Cp1251ToUtf8(texts::kReportDateHeading))) {
        recoded = Utf8ToCp1251(bytes);
        bytes = recoded;
    }
    std::vector<std::string_view> split = SplitLines(bytes);
    // A file holding only the byte order mark gets past the first test but has no lines. The
    // heading is checked before the count, so a short file of another kind is called no report,
    // not a truncated one.
    if (split.empty() || !StartsWith(split[0], texts::kReportDateHeading)) {
        return ReportProblem{ReportProblemKind::NotAReport, Message{TextId::NotAReport, {}, {}}};
    }
    if (split.size() < kLineCount) {
        return ReportProblem{
            ReportProblemKind::Truncated,
            Message{TextId::Truncated, {std::to_string(split.size()), std::to_string(kLineCount)}, {}}};
    }
    ParsedReport parsed;
    // Index kLineCount is the first line after the closing rule. One warning covers all further
    // text, however many lines it fills.
    for (std::size_t n = kLineCount; n < split.size(); ++n) {
        if (IsBlank(split[n])) continue;
        parsed.warnings.push_back(Message{TextId::TextAfterEnd, {std::to_string(kLineCount)}, {}});
        break;
    }
    for (std::size_t line = 1; line <= kLineCount; ++line) {
        // The first damaged line ends the reading, and the fields and warnings gathered so far are
        // discarded with parsed.
        if (auto problem = kLineRules.of[line](split[line - 1], line, parsed)) return *problem;
    }
    return parsed;
}

}  // namespace inventory
