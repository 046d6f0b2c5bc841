#pragma once
// The small bar charts above the table: which bar each computer falls in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/output/page/page_model.h"

namespace inventory {

struct PageChart {
    std::string title;
    std::vector<std::string> bars;        // labels, in the order drawn
    std::vector<std::uint8_t> barOfText;  // for each text of the column, its bar (never past 255)
};

// The columns that have a chart, in the order the charts are drawn; the
// fresh / stale chart, where the page marks staleness, comes last.
inline constexpr const char* kChartedColumns[] = {"os", "memory", "disk", "processor"};

// The chart of a column named in kChartedColumns, counted over its distinct
// texts; one without a bar (no rows) is none.
std::optional<PageChart> ChartOf(const PageColumn& column);

// Fresh against stale, from whether each text of a column marks staleness.
PageChart StaleChart(std::vector<std::uint8_t> staleOfText);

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
