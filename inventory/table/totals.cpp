#include "inventory/table/totals.h"

#include <cmath>
#include <cstdio>

#include "inventory/table/row_batches.h"

namespace inventory {

void WideSum::Add(std::uint64_t figure) {
    high_ += figure / kLimb;
    low_ += figure % kLimb;
    if (low_ >= kLimb) {
        low_ -= kLimb;
        ++high_;
    }
}

std::string WideSum::Text() const {
    if (high_ == 0) return std::to_string(low_);
    const std::string low = std::to_string(low_);
    return std::to_string(high_) + std::string(18 - low.size(), '0') + low;
}

Totals TotalsOf(const TableRows& rows, WorkerPool& pool) {
    struct BatchTotals {
        std::vector<std::uint64_t> memoryMB;
        std::vector<double> diskGB;
        bool marksStale = false;
        std::size_t stale = 0;
    };
    Totals totals;
    totals.computers = rows.size();
    ForEachRowBatch<BatchTotals>(
        rows, 0, pool,
        [](const TableRow& row, std::size_t, BatchTotals& batch) {
            if (row.record.memoryMB) batch.memoryMB.push_back(*row.record.memoryMB);
            if (row.record.diskGB) batch.diskGB.push_back(row.record.diskGB->Value());
            batch.marksStale = batch.marksStale || row.stale.has_value();
            batch.stale += row.stale.value_or(false);
        },
        [&totals](const BatchTotals& batch) {
            for (std::uint64_t figure : batch.memoryMB) totals.memoryMB.Add(figure);
            for (double figure : batch.diskGB) totals.diskGB += figure;
            totals.marksStale = totals.marksStale || batch.marksStale;
            totals.stale += batch.stale;
        });
    return totals;
}

std::string GigabytesText(double gigabytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::round(gigabytes * 1000) / 1000);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace inventory
