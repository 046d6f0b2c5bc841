/*
 * Adds up the summed fields over all rows and writes the sums as text. TotalsOf has the pool
 * gather each batch's figures, then merges the batches in row order into one Totals. Whole figures
 * go into a WideSum of two limbs, decimal ones into a double.
 */
#include "inventory/table/totals.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "inventory/table/row_batches.h"

namespace inventory {

void WideSum::Add(std::uint64_t figure) {
    high_ += figure / kLimb;
    low_ += figure % kLimb;
    // Both parts are below kLimb, so their sum is below twice that, fits 64 bits and carries at
    // most once.
    if (low_ >= kLimb) {
        low_ -= kLimb;
        ++high_;
    }
}

std::string WideSum::Text() const {
    if (high_ == 0) return std::to_string(low_);
    const std::string low = std::to_string(low_);
    // The lower limb needs its leading zeros: high 1 and low 42 make 1, sixteen zeros, then 42. It
    // never has more than 18 digits, as Add keeps it below kLimb.
    return std::to_string(high_) + std::string(18 - low.size(), '0') + low;
}

std::string Totals::Text(ReportField field) const {
    const FigureSum& sum = sums[IndexOf(field)];
    return WithField(field, [&](auto f) {
        if constexpr (std::is_same_v<typename decltype(f)::Type, std::optional<DecimalNumber>>) {
            return GigabytesText(sum.decimal);
        } else {
            return sum.whole.Text();
        }
    });
}

Totals TotalsOf(const TableRows& rows, WorkerPool& pool) {
    // A double's sum depends on the order: each batch's figures are added in
    // row order.
    struct BatchTotals {
        // The figures themselves are kept, not a subtotal, so that the rounding of a double's sum
        // does not depend on where one batch ends.
        std::array<std::vector<std::uint64_t>, kReportFieldCount> whole;
        std::array<std::vector<double>, kReportFieldCount> decimal;
        bool marksStale = false;
        std::size_t stale = 0;
    };
    Totals totals;
    totals.computers = rows.size();
    ForEachRowBatch<BatchTotals>(
        rows, 0, pool,
        [](const TableRow& row, std::size_t, BatchTotals& batch) {
            ForEachField([&](auto field) {
                using F = decltype(field);
                if constexpr (F::traits().summed) {
                    const auto& figure = F::Of(row.record);
                    if constexpr (std::is_same_v<typename F::Type, std::optional<DecimalNumber>>) {
                        if (figure) batch.decimal[IndexOf(F::id)].push_back(figure->Value());
                    } else {
                        static_assert(std::is_same_v<typename F::Type, std::optional<std::uint64_t>>,
                                      "a summed figure is a decimal or a whole one not below zero");
                        if (figure) batch.whole[IndexOf(F::id)].push_back(*figure);
                    }
                }
            });
            // Set by a row marked fresh as well, so that no stale computers can be told from no
            // marking at all.
            batch.marksStale = batch.marksStale || row.stale.has_value();
            batch.stale += row.stale.value_or(false);
        },
        [&totals](const BatchTotals& batch) {
            for (std::size_t f = 0; f < kReportFieldCount; ++f) {
                for (std::uint64_t figure : batch.whole[f]) totals.sums[f].whole.Add(figure);
                for (double figure : batch.decimal[f]) totals.sums[f].decimal += figure;
            }
            totals.marksStale = totals.marksStale || batch.marksStale;
            totals.stale += batch.stale;
        });
    return totals;
}

std::string GigabytesText(double gigabytes) {
    char text[64];
    // Rounding first sends a tie away from zero: 2.0625 becomes 2.063, where the format alone may
    // give 2.062.
    std::snprintf(text, sizeof text, "%.3f", std::round(gigabytes * 1000) / 1000);
    std::string result = text;
    // The point stops the stripping, so 120.000 becomes 120. and then 120, keeping its own zero.
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace inventory
