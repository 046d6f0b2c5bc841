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
    struct Piece {
        std::vector<std::uint64_t> memoryMB;
        std::vector<double> diskGB;
        bool marksStale = false;
        std::size_t stale = 0;
    };
    Totals totals;
    totals.computers = rows.size();
    ForEachRowPiece<Piece>(
        rows, 0, pool,
        [](const TableRow& row, std::size_t, Piece& piece) {
            if (row.record.memoryMB) piece.memoryMB.push_back(*row.record.memoryMB);
            if (row.record.diskGB) piece.diskGB.push_back(row.record.diskGB->Value());
            piece.marksStale = piece.marksStale || row.stale.has_value();
            piece.stale += row.stale.value_or(false);
        },
        [&totals](const Piece& piece) {
            for (std::uint64_t figure : piece.memoryMB) totals.memoryMB.Add(figure);
            for (double figure : piece.diskGB) totals.diskGB += figure;
            totals.marksStale = totals.marksStale || piece.marksStale;
            totals.stale += piece.stale;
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
