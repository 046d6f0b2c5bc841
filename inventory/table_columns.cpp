#include "inventory/table_columns.h"

namespace inventory {
namespace {

template <typename Number>
std::string NumberText(const std::optional<Number>& number) {
    return number ? std::to_string(*number) : std::string();
}

}  // namespace

const std::array<Column, 10> kColumns = {{
    {"computer", "Computer", ColumnKind::Text, [](const ReportRecord& r, char) { return r.computer; }},
    {"date", "Report date", ColumnKind::Text, [](const ReportRecord& r, char) { return r.dateTime; }},
    {"os", "OS", ColumnKind::Text, [](const ReportRecord& r, char) { return r.system; }},
    {"ip", "IP address", ColumnKind::Text, [](const ReportRecord& r, char) { return r.ipAddress; }},
    {"processor", "Processor", ColumnKind::Text, [](const ReportRecord& r, char) { return r.processor; }},
    {"clock", "Clock MHz", ColumnKind::Number, [](const ReportRecord& r, char) { return NumberText(r.clockMHz); }},
    // Says nothing where there is no figure to qualify.
    {"rating", "Clock is rating", ColumnKind::Text,
     [](const ReportRecord& r, char) { return std::string(!r.clockMHz ? "" : r.clockIsRating ? "yes" : "no"); }},
    {"memory", "Memory MB", ColumnKind::Number, [](const ReportRecord& r, char) { return NumberText(r.memoryMB); }},
    {"disk", "Disk GB", ColumnKind::Number,
     [](const ReportRecord& r, char separator) { return r.diskGB ? r.diskGB->Text(separator) : std::string(); }},
    {"file", "File", ColumnKind::Text, [](const ReportRecord& r, char) { return r.fileName; }},
}};

}  // namespace inventory
