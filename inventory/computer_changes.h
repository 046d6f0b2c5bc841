#pragma once
// What changed from one distinct report of a computer to the next, field by
// field, and every such change of the fleet as the rows of the changes file.
#include <string>
#include <vector>

#include "inventory/report_record.h"
#include "inventory/table_columns.h"
#include "inventory/table_row.h"
#include "inventory/tool_texts.h"
#include "inventory/worker_pool.h"

namespace inventory {

// In the order the changes of one report are listed.
enum class ChangeField { Memory, Disk, Clock, Processor, System, Address, Name };

struct FieldChange {
    ChangeField field;
    // Memory, disk or clock went down: a missing module, a smaller disk, a
    // slower part. The timed loop's rating moves with the load, so only the
    // registry's frequency counts; a figure that appears or goes is no decrease.
    bool decrease;
};

// The fields that differ between two reports, in the order above.
std::vector<FieldChange> ChangesBetween(const ReportRecord& before, const ReportRecord& after);

// The field's value in a report, as the changes file and the page write it;
// empty where the report has none.
std::string FieldValue(const ReportRecord& record, ChangeField field, const CellStyle& style);

// memory, disk, clock, processor, os, ip, name.
TextId FieldNameText(ChangeField field);

struct ChangeRow {
    const ReportRecord* before;
    const ReportRecord* after;  // its name and date are the row's
    FieldChange change;
};

// Every change between consecutive distinct reports of the rows' computers,
// newest first (undated reports last); of one date in the order of the rows,
// and of one report in the order of the fields. Points into the rows'
// histories, which must outlive the result.
std::vector<ChangeRow> ChangeRowsOf(const std::vector<TableRow>& rows);

// The rows of the computers with more than one distinct report, each with
// its history alone, and their numbers in the table: all that the changes
// need, gathered in pieces on the pool's threads.
struct TableHistories {
    std::vector<TableRow> rows;
    std::vector<std::size_t> numbers;
};
TableHistories HistoriesOf(const TableRows& rows, WorkerPool& pool);

}  // namespace inventory
