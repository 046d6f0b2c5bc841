#pragma once
// The computers' histories as the page's data: every distinct report of each
// computer that has more than one, and every change between them, each
// distinct text once:
//   {"texts":[...],
//    "reports":[[row, date, folder, name, computer, memory, disk, clock,
//                processor, os, ip, name], ...],  each row's oldest first, rows in order
//    "changes":[[report, field, old, new, decrease], ...]}  as the changes file lists them
// where date, old and new are numbers of texts, folder and name those of
// the two parts of the report's file name (the folder with its separator),
// computer the name as the report writes it, then its value of each field
// that counts as a change, in the order of their places among a report's
// changes (report_fields.h), as the changes file writes it; field the
// field's place among a report's changes, report the number of the report a
// change led to, and decrease 1 or 0.
#include <string>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/table/computer_changes.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"

namespace inventory {

// The histories are gathered in batches on the pool's threads.
void AppendHistoryData(std::string& out, const TableRows& rows, WorkerPool& pool, Language language);
// The same of histories gathered already, their figures written as the page
// writes them ("." for decimals).
void AppendHistoryData(std::string& out, const FleetHistory& history, WorkerPool& pool);

}  // namespace inventory
