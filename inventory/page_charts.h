#pragma once
// The small bar charts above the table: which bar each computer falls in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/page_model.h"

namespace inventory {

struct PageChart {
    std::string title;
    std::vector<std::string> bars;      // labels, in the order drawn
    std::vector<std::uint8_t> rowBars;  // for each row, the index of its bar (never past 255)
};

// OS, memory, disk, processor family and, where the page marks them, fresh
// against stale; a chart whose column the table lacks, or with no bar, is
// left out.
std::vector<PageChart> ChartsOf(const PageModel& model);

// The first family of a fixed list that the text names as whole words, case
// and (R) / (TM) marks ignored ("Intel Pentium 4", "AMD Athlon XP"); else the
// maker with ", other"; "unknown" for an empty text.
std::string ProcessorFamily(std::string_view processor);

// The nearest power of two ("256 MB", "2 GB"), so that 255 and 2052 MB land
// where their modules say.
std::string MemoryBucket(double megabytes);

// The 1-2-5 range that holds the figure: "0.5–1 GB", "100–200 GB", "1–2 TB".
std::string DiskBucket(double gigabytes);

}  // namespace inventory
