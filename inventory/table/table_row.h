#pragma once
// One row of the table: a computer's newest report and what its earlier
// reports add, or (with --all) one report file alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "inventory/parse/report_date.h"
#include "inventory/parse/report_record.h"

namespace inventory {

struct TableRow {
    ReportRecord record;
    // Distinct reports of the computer; 0 on a row of one file (--all).
    std::size_t reports = 0;
    std::optional<ReportDate> firstSeen;           // the oldest report's date
    std::shared_ptr<const ReportRecord> previous;  // the distinct report before the newest
    // Every distinct report of the computer, oldest first, the newest last;
    // only where the table was asked to keep them.
    std::shared_ptr<const std::vector<ReportRecord>> history;
    std::optional<std::int32_t> ageDays;  // against --as-of; none without a date
    std::optional<bool> stale;            // none without --stale or without a date
};

// What of a row a pass reads besides the figures and dates of the newest
// report, which always come: each of these costs a look elsewhere in memory,
// and a pass over a million rows pays it a million times.
enum RowFields : unsigned {
    kRowNames = 1u << 0,  // the report's own texts (std::string): the computer's name and address
    kRowFileName = 1u << 1,
    kRowFirstSeen = 1u << 2,
    // The distinct report before the newest, and where there is one, both
    // reports' names and addresses, to tell what changed.
    kRowPrevious = 1u << 3,
    kRowWhole = (1u << 4) - 1,
};

// The rows in order, each made when asked, so that a table of a million
// computers is never held as rows.
class TableRows {
public:
    virtual ~TableRows() = default;
    virtual std::size_t size() const = 0;
    // Row index into row, reusing the room row has, with the fields asked
    // for (RowFields), the others empty; safe from several threads at once.
    virtual void Fill(std::size_t index, TableRow& row, unsigned fields) const = 0;
    // The row's history besides, for the page and the changes file; none
    // where the rows tell no history.
    virtual void FillHistory(std::size_t /*index*/, TableRow& row) const { row.history.reset(); }
};

// Rows already made.
class HeldRows : public TableRows {
public:
    explicit HeldRows(const std::vector<TableRow>& rows) : rows_(rows) {}
    std::size_t size() const override { return rows_.size(); }
    void Fill(std::size_t index, TableRow& row, unsigned) const override { row = rows_[index]; }
    void FillHistory(std::size_t index, TableRow& row) const override { row.history = rows_[index].history; }

private:
    const std::vector<TableRow>& rows_;
};

}  // namespace inventory
