#pragma once
// The figures at the top of the page: how many computers, and their memory
// and disks added up.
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

struct Totals {
    std::size_t computers = 0;
    WideSum memoryMB;
    // A double does not wrap; to the megabyte it is exact far beyond any fleet.
    double diskGB = 0;
    bool marksStale = false;  // some row is marked fresh or stale
    std::size_t stale = 0;
};

// Made on the pool's threads, summed in row order.
Totals TotalsOf(const TableRows& rows, WorkerPool& pool);

// To the megabyte, "." as separator, no trailing zeros: "120.5", "0.54", "3".
// The page's script writes its own totals the same way.
std::string GigabytesText(double gigabytes);

}  // namespace inventory
