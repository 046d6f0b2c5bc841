#pragma once
// Every change of every computer as a CSV file: Computer, Date, Field, Old,
// New, Decrease, under the rules of the table's CSV file.
#include <ostream>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/output/csv/csv_writer.h"
#include "inventory/table/computer_changes.h"
#include "inventory/table/table_row.h"

namespace inventory {

// The histories are gathered in batches on the pool's threads.
void WriteChangesCsv(std::ostream& out, const TableRows& rows, WorkerPool& pool, CsvFlavour flavour, Language language);
// The same of histories gathered already, their figures written with the
// flavour's decimal mark.
void WriteChangesCsv(std::ostream& out, const FleetHistory& history, WorkerPool& pool, CsvFlavour flavour,
                     Language language);

}  // namespace inventory
