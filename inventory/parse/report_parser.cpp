#include "inventory/parse/report_parser.h"

#include <optional>
#include <vector>

#include "inventory/parse/report_date.h"
#include "inventory/text/error.h"
#include "inventory/text/cp1251.h"
#include "inventory/text/visible_text.h"
#include "texts/literals.h"

namespace inventory {
namespace {

constexpr std::size_t kLineCount = 10;
constexpr std::size_t kOpeningRuleLength = 33;
constexpr std::size_t kClosingRuleLength = 32;

// Lines end in CR LF as written, or in LF after a copy through Unix tools.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Text(std::string_view cp1251) { return VisibleText(Cp1251ToUtf8(cp1251)); }

bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

template <typename Number>
std::optional<Number> ParseInteger(std::string_view text, bool allowMinus) {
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
        const auto number = part.size() <= 3 ? ParseInteger<unsigned>(part, false) : std::nullopt;
        if (!number || *number > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts == 4;
}

class LineReader {
public:
    explicit LineReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    // The text after the label of line n (from 1), or nothing.
    std::optional<std::string_view> After(std::size_t n, std::string_view label) const {
        const std::string_view line = lines_[n - 1];
        if (!StartsWith(line, label)) return std::nullopt;
        return line.substr(label.size());
    }
    bool IsRule(std::size_t n, std::size_t length) const { return lines_[n - 1] == std::string(length, '-'); }

private:
    std::vector<std::string_view> lines_;
};

ReportProblem Damaged(std::size_t line, TextId what) {
    return ReportProblem{ReportProblemKind::Damaged, Message{TextId::Damaged, {std::to_string(line)}, what}};
}

// Line 7 in either of its two forms.
std::optional<ReportProblem> ReadClock(const LineReader& lines, ReportRecord& record) {
    std::string_view figure;
    if (const auto frequency = lines.After(7, texts::kReportFrequency);
        frequency && EndsWith(*frequency, texts::kReportMHz)) {
        figure = frequency->substr(0, frequency->size() - std::string_view(texts::kReportMHz).size());
    } else if (const auto rating = lines.After(7, texts::kReportRating);
               rating && EndsWith(*rating, texts::kReportRatingMHz)) {
        figure = rating->substr(0, rating->size() - std::string_view(texts::kReportRatingMHz).size());
        record.clockIsRating = true;
    } else {
        return Damaged(7, TextId::NotClockLine);
    }
    // Empty before any collection; the two marks stand where no figure was had.
    if (figure.empty() || figure == texts::kClockNotMeasured || figure == texts::kClockPending) return std::nullopt;
    record.clockMHz = ParseInteger<std::int64_t>(figure, true);
    if (!record.clockMHz) return Damaged(7, TextId::ClockNotWhole);
    return std::nullopt;
}

std::optional<ReportProblem> ReadDisks(const LineReader& lines, ReportRecord& record) {
    const auto disks = lines.After(9, texts::kReportDisks);
    if (!disks) return Damaged(9, TextId::NotDiskLine);
    int megabytesToGigabytes = 0;
    std::string_view figure;
    if (EndsWith(*disks, texts::kGigabytes)) {
        figure = disks->substr(0, disks->size() - std::string_view(texts::kGigabytes).size());
    } else if (EndsWith(*disks, texts::kMegabytes)) {
        figure = disks->substr(0, disks->size() - std::string_view(texts::kMegabytes).size());
        megabytesToGigabytes = -3;
    } else {
        return Damaged(9, TextId::DiskUnit);
    }
    if (figure.empty()) return std::nullopt;
    const auto number = ParseDecimal(figure);
    if (!number) return Damaged(9, TextId::DiskNotNumber);
    record.diskGB = number->Scaled(megabytesToGigabytes);
    return std::nullopt;
}

}  // namespace

void EndOnValueOfError(const ReportProblem& problem) { EndOnValueOfError(Error{{}, problem.what}); }

ReadReport ParseReport(std::string_view bytes) {
    if (bytes.empty()) return ReportProblem{ReportProblemKind::Empty, Message{TextId::EmptyReport, {}, {}}};
    // An editor's UTF-8 re-save is read as the Windows-1251 it was; characters
    // that code page lacks can't have been in the program's report.
    std::string recoded;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (StartsWith(bytes, kByteOrderMark)) {
        recoded = Utf8ToCp1251(bytes.substr(kByteOrderMark.size()));
        bytes = recoded;
    } else if (StartsWith(bytes, Cp1251ToUtf8(texts::kReportDateHeading))) {
        recoded = Utf8ToCp1251(bytes);
        bytes = recoded;
    }
    std::vector<std::string_view> split = SplitLines(bytes);
    if (split.empty() || !StartsWith(split[0], texts::kReportDateHeading)) {
        return ReportProblem{ReportProblemKind::NotAReport, Message{TextId::NotAReport, {}, {}}};
    }
    if (split.size() < kLineCount) {
        return ReportProblem{
            ReportProblemKind::Truncated,
            Message{TextId::Truncated, {std::to_string(split.size()), std::to_string(kLineCount)}, {}}};
    }
    ParsedReport parsed;
    for (std::size_t n = kLineCount; n < split.size(); ++n) {
        if (IsBlank(split[n])) continue;
        parsed.warnings.push_back(Message{TextId::TextAfterEnd, {std::to_string(kLineCount)}, {}});
        break;
    }
    split.resize(kLineCount);
    const LineReader lines(std::move(split));

    ReportRecord& record = parsed.record;
    const std::string_view dateText = *lines.After(1, texts::kReportDateHeading);
    record.date = ParseReportDate(dateText);
    if (!record.date) parsed.warnings.push_back(Message{TextId::DateNotUnderstood, {Text(dateText)}, {}});
    if (!lines.IsRule(2, kOpeningRuleLength)) return Damaged(2, TextId::NotOpeningRule);

    const auto computer = lines.After(3, texts::kReportComputer);
    if (!computer) return Damaged(3, TextId::NotComputerLine);
    record.computer = Text(*computer);

    const auto system = lines.After(4, texts::kReportSystem);
    if (!system) return Damaged(4, TextId::NotSystemLine);
    record.system = Text(*system);

    const auto address = lines.After(5, texts::kReportAddress);
    if (!address) return Damaged(5, TextId::NotAddressLine);
    if (!address->empty() && *address != texts::kNoTcpIp && !IsDottedAddress(*address)) {
        return Damaged(5, TextId::NoDottedAddress);
    }
    record.ipAddress = Text(*address);

    const auto processor = lines.After(6, texts::kReportProcessor);
    if (!processor) return Damaged(6, TextId::NotProcessorLine);
    record.processor = Text(*processor);

    if (auto problem = ReadClock(lines, record)) return *problem;

    const auto memory = lines.After(8, texts::kReportMemory);
    if (!memory || !EndsWith(*memory, texts::kReportMegabytes)) return Damaged(8, TextId::NotMemoryLine);
    const std::string_view megabytes =
        memory->substr(0, memory->size() - std::string_view(texts::kReportMegabytes).size());
    if (!megabytes.empty()) {
        record.memoryMB = ParseInteger<std::uint64_t>(megabytes, false);
        if (!record.memoryMB) return Damaged(8, TextId::MemoryNotWhole);
    }

    if (auto problem = ReadDisks(lines, record)) return *problem;
    if (!lines.IsRule(10, kClosingRuleLength)) return Damaged(10, TextId::NotClosingRule);
    return parsed;
}

}  // namespace inventory
