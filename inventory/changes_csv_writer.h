#pragma once
// Every change of every computer as a CSV file: Computer, Date, Field, Old,
// New, Decrease, under the rules of the table's CSV file.
#include <ostream>
#include <vector>

#include "inventory/computer_changes.h"
#include "inventory/csv_writer.h"

namespace inventory {

void WriteChangesCsv(std::ostream& out, const std::vector<ChangeRow>& changes, CsvFlavour flavour, Language language);

}  // namespace inventory
