#pragma once
// One column as the page holds it: its distinct texts, each once, and for
// each row the number of its text.
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/text/text_arena.h"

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

}  // namespace inventory
