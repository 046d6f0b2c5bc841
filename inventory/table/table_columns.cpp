#include "inventory/table/table_columns.h"

#include "inventory/table/computer_changes.h"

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

TextId ChangedWordOf(ChangeField field) {
    switch (field) {
        case ChangeField::Memory: return TextId::ChangedMemory;
        case ChangeField::Disk: return TextId::ChangedDisk;
        case ChangeField::Clock: return TextId::ChangedClock;
        case ChangeField::Processor: return TextId::ChangedProcessor;
        case ChangeField::System: return TextId::ChangedSystem;
        case ChangeField::Address: return TextId::ChangedAddress;
        case ChangeField::Name: break;
    }
    return TextId::ChangedComputer;
}

}  // namespace

std::string ClockText(const ReportRecord& r, Language language) {
    if (!r.clockMHz) return std::string();
    return std::to_string(*r.clockMHz) + (r.clockIsRating ? TextOf(TextId::RatingMark, language) : "");
}

std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style) {
    std::string text, wasRoom, nowRoom;
    const std::string none = TextOf(TextId::NoValue, style.language);
    // What the changes file tells, in its order: memory and disks first.
    for (const FieldChange& change : ChangesBetween(before, after)) {
        const std::string was(FieldValue(before, change.field, style, wasRoom));
        const std::string is(FieldValue(after, change.field, style, nowRoom));
        if (!text.empty()) text += "; ";
        text += std::string(TextOf(ChangedWordOf(change.field), style.language)) + " " + (was.empty() ? none : was) +
                " → " + (is.empty() ? none : is);
    }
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
