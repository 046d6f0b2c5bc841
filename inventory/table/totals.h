#pragma once
// The figures at the top of the page: how many computers, and the figures of
// each field the table sums (report_fields.h) added up: memory, disks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/table/table_row.h"

namespace inventory {

// A sum of 64-bit figures that can't wrap: exact up to 10^37.
class WideSum {
public:
    void Add(std::uint64_t figure);
    std::string Text() const;

private:
    static constexpr std::uint64_t kLimb = 1000000000000000000ull;
    std::uint64_t high_ = 0;  // in units of kLimb
    std::uint64_t low_ = 0;   // below kLimb
};

// A summed field's figures added up: whole ones exactly, decimal ones as a
// double, which does not wrap; to the thousandth it is exact far beyond any
// fleet.
struct FigureSum {
    WideSum whole;
    double decimal = 0;
};

struct Totals {
    std::size_t computers = 0;
    std::array<FigureSum, kReportFieldCount> sums;  // by the field's place in the table; of summed fields only
    bool marksStale = false;                        // some row is marked fresh or stale
    std::size_t stale = 0;

    // A summed field's total as the page's header writes it: a whole one in
    // all its digits, a decimal one as GigabytesText writes it.
    std::string Text(ReportField field) const;
};

// Made on the pool's threads, summed in row order.
Totals TotalsOf(const TableRows& rows, WorkerPool& pool);

// To the megabyte, "." as separator, no trailing zeros: "120.5", "0.54", "3".
// The page's script writes its own totals the same way.
std::string GigabytesText(double gigabytes);

}  // namespace inventory
