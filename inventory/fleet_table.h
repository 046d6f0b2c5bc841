#pragma once
// Reports gathered into one row per computer. Windows takes names that
// differ only in letter case for one computer; the newest report by its
// date speaks for it (of equal dates the one met later, in path order),
// and a copy of a report already seen counts once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inventory/report_date.h"
#include "inventory/shared_text.h"
#include "inventory/table_row.h"

namespace inventory {

struct RowDating {
    ReportDate asOf;
    std::optional<std::int64_t> staleDays;  // older than this many days is stale
};

// What tells one computer's reports apart, worked out where the report is
// read so that the table's own work stays small.
struct ReportIdentity {
    std::string computerKey;    // ComputerKey of the name
    std::uint64_t fingerprint;  // of every value the table shows but the file name
};
ReportIdentity IdentityOf(const ReportRecord& record);

class FleetTable {
public:
    // Room for this many computers, when it is known early.
    void Reserve(std::size_t computers);
    // Reports given in the order of their paths.
    void Add(ReportRecord record, ReportIdentity identity);
    // The rows in the order of the computer names; the table is empty after.
    std::vector<TableRow> TakeRows(const RowDating& dating);

private:
    // Fingerprints of the reports of one computer already counted; most
    // computers have one report, and no vector then.
    struct Seen {
        std::uint64_t newest = 0;
        std::unique_ptr<std::vector<std::uint64_t>> older;
    };
    void Share(ReportRecord& record);

    // The row of the computer with this key, or a new row for it.
    std::pair<std::uint32_t, bool> RowOf(const std::string& key);
    void Grow();

    // Rows by the hash of their ComputerKey, open addressing: 16 bytes a
    // computer where a node-based map takes some 70.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t row = 0;  // 0: empty, else the row's index + 1
    };
    TextPool texts_;
    std::vector<Slot> slots_;
    std::vector<TableRow> rows_;
    std::vector<Seen> seen_;
};

// One row per report, in the order given (--all).
class ReportList {
public:
    void Add(ReportRecord record);
    std::vector<TableRow> TakeRows(const RowDating& dating);

private:
    std::vector<TableRow> rows_;
};

}  // namespace inventory
