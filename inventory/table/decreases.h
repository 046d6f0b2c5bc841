#pragma once
// What a scheduled check asks: whose memory or disk (each field the table
// has the check look at) went down lately, as the changes judge a decrease.
#include <string>
#include <vector>

#include "inventory/parse/report_date.h"
#include "inventory/table/computer_changes.h"

namespace inventory {

struct Decrease {
    std::string computer;  // as the newer report writes it
    ReportField field;     // one the check looks at
    std::string was, now;  // as the history writes them
    std::string date;      // the newer report's, as the changes write it
};

// For each computer and field the newest decrease in a report dated on or
// after since (an undated report is not), in the order of the rows, and of
// one row in the order of its changes (memory before disk).
std::vector<Decrease> DecreasesSince(const FleetHistory& history, const ReportDate& since);

}  // namespace inventory
