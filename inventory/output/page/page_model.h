#pragma once
// The table as the page holds it: each column as its distinct texts, in the
// order first met, and for each row the number of its text. A fleet has few
// systems, processors, figures and dates, so the page carries each once.
// A column is made from the rows in batches, each let go once taken; its
// texts are its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/output/page/page_column.h"
#include "inventory/table/table_row.h"
#include "inventory/text/language.h"

namespace inventory {

// The page's columns, in the table's order.
std::size_t PageColumnCount();

PageColumnHead PageColumnHeadOf(std::size_t column, Language language);

// Column number column of rows, its heading and words in the language,
// made on the pool's threads.
PageColumn PageColumnOf(const TableRows& rows, std::size_t column, Language language, WorkerPool& pool);

// The columns from number first on that are made in one pass over the rows:
// one that has a text for nearly each computer (a name, a date, an address,
// a file) alone, else the run of columns up to the next such one, whose few
// texts cost little more than their cells.
std::vector<PageColumn> PageColumnsFrom(const TableRows& rows, std::size_t first, Language language, WorkerPool& pool);

// A column of the given texts, one a row, for rows from elsewhere than a table.
PageColumn PageColumnOfTexts(std::string id, std::string name, CellKind kind, const std::vector<std::string>& cells);

}  // namespace inventory
