#include <gtest/gtest.h>

#include "inventory/output/page/page_charts.h"

namespace {

using inventory::CellKind;
using inventory::PageChart;
using inventory::PageColumn;

TEST(InventoryCharts, NamesTheProcessorFamily) {
    const struct {
        const char* processor;
        const char* family;
    } cases[] = {
        {"GenuineIntel Intel(R) Pentium(R) 4 CPU 2.40GHz x86 Family 15 Model 2 Stepping 7", "Intel Pentium 4"},
        {"AuthenticAMD AMD Athlon(tm) XP 2000+ x86 Family 6 Model 8 Stepping 1", "AMD Athlon XP"},
        {"Intel Pentium(r) II x86 Family 6 Model 5 Stepping 2 c MMX", "Intel Pentium II"},
        {"GenuineIntel Intel(R) Pentium(R) III processor", "Intel Pentium III"},
        {"Intel Celeron(r) x86 Family 6 Model 6 Stepping 0 c MMX", "Intel Celeron"},
        {"GenuineIntel Intel(R) Core(TM)2 Duo CPU E8400 @ 3.00GHz", "Intel Core 2"},
        {"GenuineIntel Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz", "Intel Core i7"},
        {"GenuineIntel Intel(R) Pentium(R) Dual  CPU  E2180", "Intel Pentium"},
        {"GenuineIntel Intel(R) Core(TM) Duo CPU T2400", "Intel Core"},
        // "Dual Core" is no Intel Core.
        {"AuthenticAMD AMD Athlon(tm) 64 X2 Dual Core Processor 4200+", "AMD Athlon 64"},
        {"AuthenticAMD AMD Ryzen 5 3600 6-Core Processor", "AMD Ryzen"},
        {"AuthenticAMD AMD-K6(tm) 3D processor", "AMD K6"},
        // Whole words only: no Pentium M in "Pentium MMX", no Athlon XP in "Athlon XPS".
        {"GenuineIntel Pentium(R) MMX", "Intel Pentium"},
        {"AuthenticAMD AMD Athlon XPS", "AMD Athlon"},
        {"GenuineIntel x86 Family 6 Model 8 Stepping 3", "Intel, other"},
        {"AuthenticAMD x86 Family 15", "AMD, other"},
        {"CyrixInstead 6x86MX", "Cyrix"},
        {"x86 Family 4 Model 8", "other"},
        {"", "unknown"},
        {"   ", "unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(inventory::ProcessorFamily(c.processor), c.family) << c.processor;
}

TEST(InventoryCharts, PutsFiguresIntoBuckets) {
    const struct {
        double megabytes;
        const char* bucket;
    } memory[] = {
        {0, "0 MB"},     {1, "1 MB"},     {63, "64 MB"},  {64, "64 MB"},  {90, "64 MB"},  {91, "128 MB"},
        {255, "256 MB"}, {511, "512 MB"}, {1023, "1 GB"}, {2052, "2 GB"}, {3072, "4 GB"}, {1048576, "1 TB"},
    };
    for (const auto& c : memory) EXPECT_EQ(inventory::MemoryBucket(c.megabytes), c.bucket) << c.megabytes;

    const struct {
        double gigabytes;
        const char* bucket;
    } disk[] = {
        {0, "under 0.1 GB"},     {0.05, "under 0.1 GB"}, {0.1, "0.1–0.2 GB"},
        {0.54, "0.5–1 GB"},      {0.999, "0.5–1 GB"},    {1, "1–2 GB"},
        {4.3, "2–5 GB"},         {20.02, "20–50 GB"},    {80, "50–100 GB"},
        {100, "100–200 GB"},     {160, "100–200 GB"},    {999.9, "500–1000 GB"},
        {1000, "1–2 TB"},        {1234, "1–2 TB"},       {100000, "100 TB or more"},
        {5e9, "100 TB or more"},
    };
    for (const auto& c : disk) EXPECT_EQ(inventory::DiskBucket(c.gigabytes), c.bucket) << c.gigabytes;
}

using BarIndexes = std::vector<std::uint8_t>;

// Each row's bar, through the bar of its text.
BarIndexes RowBars(const PageChart& chart, const PageColumn& column) {
    BarIndexes bars;
    for (std::uint32_t text : column.cells) bars.push_back(chart.barOfText.at(text));
    return bars;
}

TEST(InventoryCharts, OrdersTheBarsAndGivesEachRowItsBar) {
    const std::vector<std::string> systems = {"Microsoft Windows XP версия 5.1",
                                              "Microsoft Windows 98 версия 4.10.2222", "",
                                              "Microsoft Windows XP версия 5.1", "Microsoft"};
    const PageColumn os = inventory::PageColumnOfTexts("os", "OS", CellKind::Text, systems);
    const auto osChart = inventory::ChartOf(os);
    ASSERT_TRUE(osChart);
    EXPECT_EQ(osChart->title, "OS");
    // Most computers first; ties in name order; "unknown" last.
    EXPECT_EQ(osChart->bars, (std::vector<std::string>{"Windows XP версия 5.1", "Microsoft",
                                                       "Windows 98 версия 4.10.2222", "unknown"}));
    EXPECT_EQ(RowBars(*osChart, os), (BarIndexes{0, 2, 3, 0, 1}));

    const std::vector<std::string> figures = {"255", "", "2048", "64", "256"};
    const PageColumn memory = inventory::PageColumnOfTexts("memory", "Memory MB", CellKind::Number, figures);
    const auto memoryChart = inventory::ChartOf(memory);
    ASSERT_TRUE(memoryChart);
    EXPECT_EQ(memoryChart->bars, (std::vector<std::string>{"64 MB", "256 MB", "2 GB", "no figure"}));
    EXPECT_EQ(RowBars(*memoryChart, memory), (BarIndexes{1, 3, 2, 0, 1}));
}

TEST(InventoryCharts, OnlyChartedColumnsWithRowsHaveAChart) {
    const std::vector<std::string> none;
    EXPECT_FALSE(inventory::ChartOf(inventory::PageColumnOfTexts("os", "OS", CellKind::Text, none)));
    EXPECT_FALSE(inventory::ChartOf(inventory::PageColumnOfTexts("disk", "Disk GB", CellKind::Number, none)));
    const std::vector<std::string> names = {"PC1", "PC2"};
    EXPECT_FALSE(inventory::ChartOf(inventory::PageColumnOfTexts("computer", "Computer", CellKind::Text, names)));
}

TEST(InventoryCharts, TheRarestSystemsShareOneBar) {
    std::vector<std::string> systems;
    for (int system = 0; system < 10; ++system) {
        for (int copy = 0; copy < 10 - system; ++copy) systems.push_back("OS " + std::to_string(system));
    }
    const PageColumn os = inventory::PageColumnOfTexts("os", "OS", CellKind::Text, systems);
    const auto chart = inventory::ChartOf(os);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bars,
              (std::vector<std::string>{"OS 0", "OS 1", "OS 2", "OS 3", "OS 4", "OS 5", "OS 6", "other (3 kinds)"}));
    EXPECT_EQ(RowBars(*chart, os).back(), 7) << "OS 9";
    EXPECT_EQ(RowBars(*chart, os).front(), 0);
}

}  // namespace
