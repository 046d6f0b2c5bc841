#pragma once
// One row of the table: a computer's newest report and what its earlier
// reports add, or (with --all) one report file alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "inventory/report_date.h"
#include "inventory/report_record.h"

namespace inventory {

struct TableRow {
    ReportRecord record;
    // Distinct reports of the computer; 0 on a row of one file (--all).
    std::size_t reports = 0;
    std::optional<ReportDate> firstSeen;           // the oldest report's date
    std::shared_ptr<const ReportRecord> previous;  // the distinct report before the newest
    std::optional<std::int32_t> ageDays;           // against --as-of; none without a date
    std::optional<bool> stale;                     // none without --stale or without a date
};

}  // namespace inventory
