#pragma once
// Reads back the ten-line report that the main program writes.
#include <string>
#include <vector>
#include <string_view>

#include "platform/status.h"

#include "inventory/parse/report_record.h"
#include "inventory/text/tool_texts.h"

namespace inventory {

enum class ReportProblemKind {
    Empty,       // no bytes at all: a run that died before writing
    NotAReport,  // the first line is not a report's
    Truncated,   // fewer than ten lines
    Damaged,     // a line that isn't what the report writes there
};

struct ReportProblem {
    ReportProblemKind kind;
    Message what;  // for the user
};

// Only a fault of the code asks a report that could not be read for its record.
[[noreturn]] void EndOnValueOfError(const ReportProblem& problem);

struct ParsedReport {
    ReportRecord record;            // fileName left empty: the caller knows it
    std::vector<Message> warnings;  // what was read past or not understood
};

// Windows-1251 as the program writes it, or UTF-8 (with or without a
// byte-order mark) as an editor may re-save it.
using ReadReport = platform::BasicExpected<ParsedReport, ReportProblem>;
ReadReport ParseReport(std::string_view bytes);

}  // namespace inventory
