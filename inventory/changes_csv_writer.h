#pragma once
// Every change of every computer as a CSV file: Computer, Date, Field, Old,
// New, Decrease, under the rules of the table's CSV file.
#include <ostream>

#include "inventory/csv_writer.h"
#include "inventory/table_row.h"
#include "inventory/worker_pool.h"

namespace inventory {

// The histories are gathered in pieces on the pool's threads.
void WriteChangesCsv(std::ostream& out, const TableRows& rows, WorkerPool& pool, CsvFlavour flavour, Language language);

}  // namespace inventory
