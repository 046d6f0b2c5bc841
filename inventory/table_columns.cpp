/*
 * Defines the table's fifteen columns, each with a function that makes a row's cell as a new
 * string. Small helpers turn optional figures and dates into text, with an empty string for a
 * missing one. ChangesText builds on the same helpers to compare two reports, and the changed
 * column calls it for rows that have an earlier report.
 */
#include "inventory/table_columns.h"

namespace inventory {
namespace {

// A missing figure gives an empty text, not 0, and ChangesText relies on that to write (none).
template <typename Number>
std::string NumberText(const std::optional<Number>& number) {
    return number ? std::to_string(*number) : std::string();
}

std::string DateText(const std::optional<ReportDate>& date) { return date ? date->IsoText() : std::string(); }

std::string DiskText(const ReportRecord& r, char separator) {
    return r.diskGB ? r.diskGB->Text(separator) : std::string();
}

// Says nothing where there is no figure to qualify.
std::string RatingText(const ReportRecord& r) { return !r.clockMHz ? "" : r.clockIsRating ? "yes" : "no"; }

// The rating is part of the text, so a clock that keeps its figure but gains the flag counts as a
// change: 2400 → 2400 (rating). Without a figure the flag is ignored.
std::string ClockText(const ReportRecord& r) {
    if (!r.clockMHz) return std::string();
    return std::to_string(*r.clockMHz) + (r.clockIsRating ? " (rating)" : "");
}

}  // namespace

std::string ChangesText(const ReportRecord& before, const ReportRecord& after, char decimalSeparator) {
    std::string text;
    // Compares the texts as they would be shown, so a difference that does not show is not told.
    // Two missing values are equal and say nothing; a figure that appears reads as memory (none) →
    // 512.
    auto compare = [&](const char* what, const std::string& was, const std::string& is) {
        if (was == is) return;
        if (!text.empty()) text += "; ";
        text += std::string(what) + " " + (was.empty() ? "(none)" : was) + " → " + (is.empty() ? "(none)" : is);
    };
    // The order of these calls is the order in the text. The report's date and file name are left
    // out, so two reports that differ only there give an empty text.
    compare("computer", before.computer, after.computer);
    compare("OS", before.system, after.system);
    compare("IP", before.ipAddress, after.ipAddress);
    compare("processor", before.processor, after.processor);
    compare("clock", ClockText(before), ClockText(after));
    compare("memory", NumberText(before.memoryMB), NumberText(after.memoryMB));
    compare("disk", DiskText(before, decimalSeparator), DiskText(after, decimalSeparator));
    return text;
}

// The order here is the order of the columns. The size is also written in the header's declaration
// and must change with it; with fewer entries than the size, the last columns would have null
// pointers. The lambdas capture nothing, which lets them convert to the plain function pointer in
// Column.
const std::array<Column, 15> kColumns = {{
    {"computer", "Computer", ColumnKind::Text, [](const TableRow& r, char) { return r.record.computer; }},
    {"date", "Report date", ColumnKind::Date, [](const TableRow& r, char) { return DateText(r.record.date); }},
    {"os", "OS", ColumnKind::Text, [](const TableRow& r, char) { return r.record.system.str(); }},
    {"ip", "IP address", ColumnKind::Text, [](const TableRow& r, char) { return r.record.ipAddress; }},
    {"processor", "Processor", ColumnKind::Text, [](const TableRow& r, char) { return r.record.processor.str(); }},
    {"clock", "Clock MHz", ColumnKind::Number, [](const TableRow& r, char) { return NumberText(r.record.clockMHz); }},
    {"rating", "Clock is rating", ColumnKind::Flag, [](const TableRow& r, char) { return RatingText(r.record); }},
    {"memory", "Memory MB", ColumnKind::Number, [](const TableRow& r, char) { return NumberText(r.record.memoryMB); }},
    {"disk", "Disk GB", ColumnKind::Number,
     [](const TableRow& r, char separator) { return DiskText(r.record, separator); }},
    // A row of one file (--all) tells no history.
    {"reports", "Reports", ColumnKind::Number,
     [](const TableRow& r, char) { return r.reports == 0 ? std::string() : std::to_string(r.reports); }},
    {"first-seen", "First seen", ColumnKind::Date, [](const TableRow& r, char) { return DateText(r.firstSeen); }},
    {"changed", "Changed", ColumnKind::Text,
     [](const TableRow& r, char separator) {
         // The separator is passed on so that a disk figure reads the same here as in the disk
         // column.
         return r.previous ? ChangesText(*r.previous, r.record, separator) : std::string();
     }},
    {"age", "Age, days", ColumnKind::Number, [](const TableRow& r, char) { return NumberText(r.ageDays); }},
    {"stale", "Stale", ColumnKind::Flag,
     [](const TableRow& r, char) { return std::string(!r.stale   ? ""
                                                      : *r.stale ? "yes"
                                                                 : "no"); }},
    {"file", "File", ColumnKind::Text, [](const TableRow& r, char) { return r.record.fileName; }},
}};

}  // namespace inventory
