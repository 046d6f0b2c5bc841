#pragma once
// Reads back the ten-line report that the main program writes.
#include <string>
#include <string_view>
#include <variant>

#include "inventory/report_record.h"

namespace inventory {

enum class ReportProblemKind {
    NotAReport,  // the first line is not a report's
    Truncated,   // fewer than ten lines
    Damaged,     // a line that isn't what the report writes there
};

struct ReportProblem {
    ReportProblemKind kind;
    std::string what;  // plain English, for the user
};

// The record's fileName is left empty: the caller knows it.
std::variant<ReportRecord, ReportProblem> ParseReport(std::string_view bytes);

}  // namespace inventory
