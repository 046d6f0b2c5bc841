#pragma once
// A page column that can have a text for every row (names, addresses, file
// names), made on every thread of the pool: each batch of rows numbers and
// sorts its own texts, then each thread merges one range of the collation
// hint's order from all the batches. Its texts come in that order (ties of
// the hint in byte order), each once, as the page's first sort wants them;
// the result is the same on any number of threads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/output/page/page_column.h"
#include "inventory/parse/report_date.h"
#include "inventory/table/table_row.h"

namespace inventory {

// text(row, room) gives the row's text: its own, or one made in room.
using RowText = std::function<std::string_view(const TableRow& row, std::string& room)>;

// The rows are filled with the fields (RowFields) that text reads.
PageColumn CollatedColumnOf(const TableRows& rows, PageColumnHead head, unsigned fields, const RowText& text,
                            WorkerPool& pool);

// A column of dates, as CollatedColumnOf would make it of their texts
// (YYYY-MM-DD, YYYY-MM-DD HH:MM:SS, empty for none) but from the dates
// themselves: their texts sort as the dates do (a day before its moments),
// so a text is made only for each distinct date, once its place is known.
using RowDate = std::function<const std::optional<ReportDate>&(const TableRow& row)>;
PageColumn DateColumnOf(const TableRows& rows, PageColumnHead head, unsigned fields, const RowDate& date,
                        WorkerPool& pool);

}  // namespace inventory
