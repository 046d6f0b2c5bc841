#pragma once
// Reports gathered into one row per computer. Windows takes names that
// differ only in letter case for one computer; the newest report by its
// date speaks for it (of equal dates the one whose path comes later), and
// a copy of a report counts once, the last copy by path naming the file.
// Each part of the table (by the hash of the key) is made on one thread
// from what every thread read, so the order of reading never shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "inventory/inventory_reader.h"
#include "inventory/report_date.h"
#include "inventory/table_row.h"
#include "inventory/worker_pool.h"

namespace inventory {

struct RowDating {
    ReportDate asOf;
    std::optional<std::int64_t> staleDays;  // older than this many days is stale
};

// The rows in the order of the computers' keys.
class FleetTable : public TableRows {
public:
    // Takes the threads' lists of reports by shard.
    FleetTable(Inventory& inventory, const RowDating& dating, WorkerPool& pool);
    std::size_t size() const override { return order_.size(); }
    void Fill(std::size_t index, TableRow& row, unsigned parts) const override;
    // A computer with more than one distinct report: all of them.
    void FillHistory(std::size_t index, TableRow& row) const override;

private:
    // A computer's reports lie together in its shard's list, sorted by
    // fingerprint and path; these point into it.
    struct Computer {
        const StoredReport* newest;
        const StoredReport* newestFile;                // the last copy of the newest
        const StoredReport* previous;                  // the distinct report before it, if any
        std::uint32_t reports;                         // distinct ones
        std::uint32_t first;                           // the computer's first report in the shard's list
        const StoredReport* firstSeen;                 // the oldest dated one, if any
        std::uint32_t end;                             // past its last report in the shard's list
        const std::vector<const StoredReport*>* list;  // the shard's list
    };
    struct Shard {
        std::vector<const StoredReport*> reports;
        std::vector<Computer> computers;  // in key order
    };
    void Gather(Shard& shard, std::size_t index);
    void Order(WorkerPool& pool);

    const Inventory& inventory_;
    std::vector<std::unique_ptr<ThreadReads>>& threads_;
    RowDating dating_;
    std::vector<Shard> shards_;
    std::vector<const Computer*> order_;
};

// One row per report, in path order (--all).
class ReportList : public TableRows {
public:
    ReportList(const Inventory& inventory, const RowDating& dating);
    std::size_t size() const override { return reports_.size(); }
    void Fill(std::size_t index, TableRow& row, unsigned parts) const override;

private:
    const Inventory& inventory_;
    RowDating dating_;
    std::vector<const StoredReport*> reports_;
};

}  // namespace inventory
