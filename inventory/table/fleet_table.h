#pragma once
// Reports gathered into one row per computer. Windows takes names that
// differ only in letter case for one computer; the newest report by its
// date speaks for it (of equal dates the one whose path comes later), and
// a copy of a report counts once, the last copy by path naming the file.
// Each shard of the table (by the hash of the key) is made on one thread
// from what every thread read, so the order of reading never shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/parse/report_date.h"
#include "inventory/scan/inventory_reader.h"
#include "inventory/table/table_row.h"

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
    void Fill(std::size_t index, TableRow& row, unsigned fields) const override;
    // A computer with more than one distinct report: all of them.
    void FillHistory(std::size_t index, TableRow& row) const override;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    // A computer's reports lie together in its shard's list, sorted by
    // fingerprint and path, up to the next computer's first; these are
    // places in that list, kNone where there is no such report.
    struct Computer {
        std::uint32_t first;
        std::uint32_t reports;  // distinct ones
        std::uint32_t newest;
        std::uint32_t newestFile;  // the last copy of the newest
        std::uint32_t previous;    // the distinct report before it, if any
        std::uint32_t firstSeen;   // the oldest dated one, if any
    };
    struct Shard {
        std::vector<const StoredReport*> reports;
        std::vector<Computer> computers;  // in key order
    };
    // The computer of a row, in its shard, with the end of its reports.
    struct RowComputer {
        const Shard& shard;
        const Computer& computer;
        std::uint32_t end;
    };
    // Shard number index made from every thread's reports of it.
    void BuildShard(Shard& shard, std::size_t index);
    void OrderComputersByKey(WorkerPool& pool);
    RowComputer ComputerOfRow(std::size_t index) const;

    const Inventory& inventory_;
    std::vector<std::unique_ptr<ThreadReads>>& threads_;
    RowDating dating_;
    std::vector<Shard> shards_;
    std::vector<std::uint32_t> firsts_;  // each shard's first computer, counted over all shards
    std::vector<std::uint32_t> order_;   // computers counted so, in key order
    // What most passes over the rows read of each, at the row's place: a
    // pass goes through the rows in order, and their computers lie all over.
    struct RowReports {
        const StoredReport* newest;
        std::uint32_t reports;
    };
    std::vector<RowReports> rows_;
};

// One row per report, in path order (--all).
class ReportList : public TableRows {
public:
    ReportList(const Inventory& inventory, const RowDating& dating);
    std::size_t size() const override { return reports_.size(); }
    void Fill(std::size_t index, TableRow& row, unsigned fields) const override;

private:
    const Inventory& inventory_;
    RowDating dating_;
    std::vector<const StoredReport*> reports_;
};

}  // namespace inventory
