#pragma once
// The table as one self-contained page: sortable columns, filters, charts and
// totals, with no request to the network.
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/parse/report_date.h"
#include "inventory/table/computer_changes.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"

namespace inventory {

// The day the ages count to and the stale period, as the run gives them:
// the page marks a loss of memory or disk within the stale period before
// that day, else within the 90 days before it; without a day, every loss.
struct PageDating {
    std::optional<ReportDate> asOf;
    std::optional<std::int64_t> staleDays;
};

// Rows in the order given; a row's stale flag marks it. Every value is
// HTML-escaped or JSON-escaped, control characters shown visibly; the page
// goes out in chunks, and the rows are made column by column in batches on
// the pool's threads, from the calling thread (not from within a work).
void WriteHtml(std::ostream& out, const TableRows& rows, WorkerPool& pool, Language language,
               const PageDating& dating = {});
// The same, the rows' histories, as the page writes their figures
// (CellStyle{'.', language}), left in kept when they are gathered.
void WriteHtml(std::ostream& out, const TableRows& rows, WorkerPool& pool, Language language, const PageDating& dating,
               std::optional<FleetHistory>& kept);
void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows, Language language = Language::English,
               const PageDating& dating = {});

}  // namespace inventory
