#pragma once
// The table as the page holds it: each column as its distinct texts, in the
// order first met, and for each row the number of its text. A fleet has few
// systems, processors, figures and dates, so the page carries each once.
// A column is made from the rows in pieces, each let go once taken; its
// texts are its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/language.h"
#include "inventory/table_row.h"
#include "inventory/text_arena.h"
#include "inventory/worker_pool.h"

namespace inventory {

// How the page sorts and filters a column: text by collation, numbers by
// value, dates as their YYYY-MM-DD HH:MM:SS text, flags as yes / no.
enum class CellKind { Text, Number, Date, Flag };

struct PageColumnHead {
    std::string id;    // for the page's script and the charts: "os", "memory", ...
    std::string name;  // the header the user sees
    CellKind kind = CellKind::Text;
};

struct PageColumn : PageColumnHead {
    // The cells as the CSV writes them ("." for decimals, empty where there
    // is no figure), UTF-8, each distinct one once: figures in the order
    // first met, other texts near the order the page's collation gives;
    // kept packed, half the size of views, since a column can have a text
    // for each of a million rows.
    std::vector<PackedText<char>> texts;
    std::vector<std::uint32_t> cells;  // for each row, its text's number
    std::vector<TextArena> kept;       // where texts point, an arena for each thread that made them
};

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
