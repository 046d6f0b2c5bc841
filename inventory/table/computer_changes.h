#pragma once
// What changed from one distinct report of a computer to the next, field by
// field, and the fleet's histories with every such change, as the changes
// file and the page tell them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/parse/report_record.h"
#include "inventory/table/table_columns.h"
#include "inventory/table/table_row.h"
#include "inventory/text/numbering.h"
#include "inventory/text/tool_texts.h"

namespace inventory {

struct FieldChange {
    ReportField field;  // one that counts as a change (report_fields.h)
    // A figure the table takes a fall of for a decrease went down: a missing
    // module, a smaller disk, a slower part. A figure that appears or goes is
    // no decrease.
    bool decrease;
};

// The fields that differ between two reports, in the order a report's
// changes are told. A figure its flag marks as an estimate on either side is
// no change: the timed loop's rating (Windows 9x) moves with the load, so
// only the registry's frequency counts.
std::vector<FieldChange> ChangesBetween(const ReportRecord& before, const ReportRecord& after);

// The field's name in the changes: memory, disk, clock, processor, os, ip, name.
TextId FieldNameText(ReportField field);

// One distinct report of a computer with more than one.
struct HistoryReport {
    std::uint32_t row;                           // in the table
    std::uint32_t date, folder, name, computer;  // numbers of its batch's report texts
    std::uint32_t values[kChangeCount];          // by change rank, numbers of its batch's values
};

struct HistoryChange {
    std::int64_t order;      // the report's date: the newest least, the undated last
    std::uint32_t after;     // the report it led to, in its batch
    std::uint32_t was, now;  // numbers of its batch's values
    FieldChange change;
};

// The histories of a run of rows, told without the reports themselves.
struct HistoryBatch {
    // The report's date as the changes write it (empty without one), its
    // file's folder with the separator, the file's name, the computer's name.
    TextNumbers reportTexts;
    TextNumbers values;                  // of every report's fields
    std::vector<HistoryReport> reports;  // each row's oldest first, rows in order
    // Newest first (undated last); of one date in the order of the rows, and
    // of one report in the order of the fields.
    std::vector<HistoryChange> changes;
};

struct ChangeAt {
    std::uint32_t batch, change;
};

// Every distinct report of each computer with more than one, and every change
// between consecutive ones, the values written in the style given; gathered in
// batches on the pool's threads.
struct FleetHistory {
    std::vector<HistoryBatch> batches;  // in row order
    // Every batch's changes in that order across the batches.
    std::vector<ChangeAt> newestFirst;
};
FleetHistory HistoryOf(const TableRows& rows, WorkerPool& pool, const CellStyle& style);

}  // namespace inventory
