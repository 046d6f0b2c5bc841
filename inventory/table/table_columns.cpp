#include "inventory/table/table_columns.h"

namespace inventory {
namespace {

template <typename Number>
std::string NumberText(const std::optional<Number>& number) {
    return number ? std::to_string(*number) : std::string();
}

std::string DateText(const std::optional<ReportDate>& date) { return date ? date->IsoText() : std::string(); }

std::string DiskText(const ReportRecord& r, char separator) {
    return r.diskGB ? r.diskGB->Text(separator) : std::string();
}

std::string FlagText(const std::optional<bool>& flag, Language language) {
    return !flag ? std::string() : TextOf(*flag ? TextId::Yes : TextId::No, language);
}

// Says nothing where there is no figure to qualify.
std::string RatingText(const ReportRecord& r, Language language) {
    return FlagText(r.clockMHz ? std::optional<bool>(r.clockIsRating) : std::nullopt, language);
}

}  // namespace

std::string ClockText(const ReportRecord& r, Language language) {
    if (!r.clockMHz) return std::string();
    return std::to_string(*r.clockMHz) + (r.clockIsRating ? TextOf(TextId::RatingMark, language) : "");
}

std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style) {
    std::string text;
    const std::string none = TextOf(TextId::NoValue, style.language);
    auto compare = [&](TextId what, const std::string& was, const std::string& is) {
        if (was == is) return;
        if (!text.empty()) text += "; ";
        text += std::string(TextOf(what, style.language)) + " " + (was.empty() ? none : was) + " → " +
                (is.empty() ? none : is);
    };
    compare(TextId::ChangedComputer, before.computer, after.computer);
    compare(TextId::ChangedSystem, before.system, after.system);
    compare(TextId::ChangedAddress, before.ipAddress, after.ipAddress);
    compare(TextId::ChangedProcessor, before.processor, after.processor);
    compare(TextId::ChangedClock, ClockText(before, style.language), ClockText(after, style.language));
    compare(TextId::ChangedMemory, NumberText(before.memoryMB), NumberText(after.memoryMB));
    compare(TextId::ChangedDisk, DiskText(before, style.decimalSeparator), DiskText(after, style.decimalSeparator));
    return text;
}

const std::array<Column, 15> kColumns = {{
    {"computer", TextId::ColumnComputer, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.computer; }},
    {"date", TextId::ColumnReportDate, ColumnKind::Date,
     [](const TableRow& r, const CellStyle&) { return DateText(r.record.date); }},
    {"os", TextId::ColumnSystem, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.system.str(); }},
    {"ip", TextId::ColumnAddress, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.ipAddress; }},
    {"processor", TextId::ColumnProcessor, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.processor.str(); }},
    {"clock", TextId::ColumnClock, ColumnKind::Number,
     [](const TableRow& r, const CellStyle&) { return NumberText(r.record.clockMHz); }},
    {"rating", TextId::ColumnClockIsRating, ColumnKind::Flag,
     [](const TableRow& r, const CellStyle& style) { return RatingText(r.record, style.language); }},
    {"memory", TextId::ColumnMemory, ColumnKind::Number,
     [](const TableRow& r, const CellStyle&) { return NumberText(r.record.memoryMB); }},
    {"disk", TextId::ColumnDisk, ColumnKind::Number,
     [](const TableRow& r, const CellStyle& style) { return DiskText(r.record, style.decimalSeparator); }},
    // A row of one file (--all) tells no history.
    {"reports", TextId::ColumnReports, ColumnKind::Number,
     [](const TableRow& r, const CellStyle&) { return r.reports == 0 ? std::string() : std::to_string(r.reports); }},
    {"first-seen", TextId::ColumnFirstSeen, ColumnKind::Date,
     [](const TableRow& r, const CellStyle&) { return DateText(r.firstSeen); }},
    {"changed", TextId::ColumnChanged, ColumnKind::Text,
     [](const TableRow& r, const CellStyle& style) {
         return r.previous ? ChangesText(*r.previous, r.record, style) : std::string();
     }},
    {"age", TextId::ColumnAge, ColumnKind::Number,
     [](const TableRow& r, const CellStyle&) { return NumberText(r.ageDays); }},
    {"stale", TextId::ColumnStale, ColumnKind::Flag,
     [](const TableRow& r, const CellStyle& style) { return FlagText(r.stale, style.language); }},
    {"file", TextId::ColumnFile, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.fileName; }},
}};

}  // namespace inventory
