#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "inventory/output/page/collated_column.h"
#include "inventory/output/page/collation_hint.h"
#include "inventory/table/row_batches.h"

namespace {

using inventory::CollationHintOf;
using inventory::TableRow;

// The texts a column's rows name: repeats within a batch and across batches,
// none, Cyrillic, numbers of several lengths, and long texts that one hint
// can't tell apart, so that only their bytes order them.
std::vector<std::string> NamesOfRows(std::size_t count) {
    const std::vector<std::string> few = {"",       "Ёлка",    "ёлка",   "PC10", "PC9",   "pc9",
                                          "Зима 2", "зима 10", "~tilde", "  x",  "Ωmega", "PC09"};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 5 == 0) {
            names.push_back(few[i % few.size()]);
        } else if (i % 5 == 1) {
            names.push_back("a-very-long-shared-beginning-" + std::to_string((i * 7919) % 3001));
        } else {
            names.push_back("WS" + std::to_string((count - i) * 31 % 20011));
        }
    }
    return names;
}

// Distinct texts by the hint, then by their bytes: the order the column
// must give, made here by one plain sort.
std::vector<std::string> InHintOrder(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        const auto ha = CollationHintOf(a), hb = CollationHintOf(b);
        return ha != hb ? ha < hb : a < b;
    });
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

TEST(InventoryCollatedColumn, GivesEachTextOnceInTheHintsOrderOnAnyNumberOfThreads) {
    for (std::size_t count : {std::size_t{0}, std::size_t{7}, 5 * inventory::kRowsInBatch + 123}) {
        const std::vector<std::string> names = NamesOfRows(count);
        std::vector<TableRow> rows(count);
        for (std::size_t r = 0; r < count; ++r) rows[r].record.computer = names[r];
        const std::vector<std::string> texts = InHintOrder(names);
        for (unsigned threads : {1u, 3u, 8u}) {
            inventory::WorkerPool pool(threads);
            const inventory::PageColumn column = inventory::CollatedColumnOf(
                inventory::HeldRows(rows), {"computer", "Computer", inventory::CellKind::Text}, inventory::kRowNames,
                [](const TableRow& row, std::string&) -> std::string_view { return row.record.computer; }, pool);
            std::vector<std::string> made;
            for (const inventory::PackedText<char>& text : column.texts) made.emplace_back(text.view());
            ASSERT_EQ(made, texts) << count << " rows on " << threads << " threads";
            ASSERT_EQ(column.cells.size(), count);
            for (std::size_t r = 0; r < count; ++r) {
                ASSERT_EQ(column.texts[column.cells[r]].view(), names[r])
                    << "row " << r << " on " << threads << " threads";
            }
        }
    }
}

// Dates as the page writes them, made from the dates alone: the texts in the
// hints' order, each once, whatever the row's date is (none, a day that has
// moments too, midnight, the hours 9 and 10, a date that kept a time it
// doesn't show, the first and last years read), on any number of threads.
TEST(InventoryCollatedColumn, MakesADateColumnAsItsTextsWouldBeMade) {
    using inventory::ReportDate;
    const std::vector<std::optional<ReportDate>> few = {
        std::nullopt,
        ReportDate{2026, 12, 31, 0, 0, 0, false},
        ReportDate{2026, 12, 31, 0, 0, 0, true},
        ReportDate{2026, 12, 31, 9, 59, 59, true},
        ReportDate{2026, 12, 31, 10, 0, 0, true},
        ReportDate{2026, 12, 30, 23, 59, 59, true},
        ReportDate{2026, 12, 30, 7, 5, 41, false},
        ReportDate{2026, 1, 9, 0, 0, 0, false},
        ReportDate{2026, 10, 1, 0, 0, 0, false},
        ReportDate{1601, 1, 1, 0, 0, 0, false},
        ReportDate{9999, 12, 31, 23, 59, 59, true},
    };
    for (std::size_t count : {std::size_t{0}, std::size_t{5}, 5 * inventory::kRowsInBatch + 123}) {
        std::vector<TableRow> rows(count);
        std::vector<std::string> written;
        for (std::size_t r = 0; r < count; ++r) {
            if (r % 3 == 0) {
                rows[r].record.date = few[r % few.size()];
            } else {
                rows[r].record.date = ReportDate{static_cast<std::int16_t>(1990 + r % 37),
                                                 static_cast<std::int8_t>(1 + r % 12),
                                                 static_cast<std::int8_t>(1 + r % 28),
                                                 static_cast<std::int8_t>(r % 24),
                                                 static_cast<std::int8_t>(r * 7 % 60),
                                                 static_cast<std::int8_t>(r % 60),
                                                 r % 4 != 1};
            }
            written.push_back(rows[r].record.date ? rows[r].record.date->IsoText() : std::string());
        }
        const std::vector<std::string> texts = InHintOrder(written);
        for (unsigned threads : {1u, 3u, 8u}) {
            inventory::WorkerPool pool(threads);
            const inventory::PageColumn column = inventory::DateColumnOf(
                inventory::HeldRows(rows), {"date", "Date", inventory::CellKind::Date}, 0,
                [](const TableRow& row) -> const std::optional<ReportDate>& { return row.record.date; }, pool);
            std::vector<std::string> made;
            for (const inventory::PackedText<char>& text : column.texts) made.emplace_back(text.view());
            ASSERT_EQ(made, texts) << count << " rows on " << threads << " threads";
            ASSERT_EQ(column.cells.size(), count);
            for (std::size_t r = 0; r < count; ++r) {
                ASSERT_EQ(column.texts[column.cells[r]].view(), written[r])
                    << "row " << r << " on " << threads << " threads";
            }
        }
    }
}

}  // namespace
