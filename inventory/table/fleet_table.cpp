/*
 * Turns stored reports into table rows, one per computer or one per report. For the computer
 * table, each shard's reports are sorted so that a computer's reports, and among them the copies
 * of one report, lie side by side; the shards' computers are then put into one key order, and a
 * compact array of rows is filled from it. Each step reads what the one before left, so their
 * order is fixed. After that the filling methods only read the table, writing into a row that the
 * caller may use again and dating it against a fixed day.
 */
#include "inventory/table/fleet_table.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace inventory {
namespace {

// Both results are reset first because the row may still hold another report's. A report dated
// after asOf gets a negative age. With staleDays 30, an age of 30 is not stale and 31 is.
void Date(TableRow& row, const RowDating& dating) {
    row.ageDays.reset();
    row.stale.reset();
    if (!row.record.date) return;
    row.ageDays = static_cast<std::int32_t>(dating.asOf.DayNumber() - row.record.date->DayNumber());
    if (dating.staleDays) row.stale = *row.ageDays > *dating.staleDays;
}

// Copies: every value alike (the name is in the fingerprint, and checked
// so that two names of one fingerprint can't merge).
bool SameReport(const StoredReport& a, const StoredReport& b) {
    return a.fingerprint() == b.fingerprint() && a.computer() == b.computer();
}

}  // namespace

// Keeps references to the inventory and its thread lists, so the inventory must outlive the table.
// Building the shards empties those lists.
FleetTable::FleetTable(Inventory& inventory, const RowDating& dating, WorkerPool& pool)
    : inventory_(inventory), threads_(inventory.threads), dating_(dating), shards_(kTableShards) {
    // The shared counter hands each shard to exactly one thread, so the shards are built without
    // locks.
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t s = next++; s < shards_.size(); s = next++) BuildShard(shards_[s], s);
    });
    OrderComputersByKey(pool);
    // Sized before the threads start: each then writes only its own elements and the array never
    // moves. With 10000 rows the blocks begin at 0, 4096 and 8192, the last one cut short at the
    // end.
    rows_.resize(order_.size());
    next = 0;
    pool.Run([&](unsigned) {
        constexpr std::size_t kRows = 4096;
        for (std::size_t first = next.fetch_add(kRows); first < rows_.size(); first = next.fetch_add(kRows)) {
            for (std::size_t r = first; r < std::min(rows_.size(), first + kRows); ++r) {
                const RowComputer located = ComputerOfRow(r);
                rows_[r] = RowReports{located.shard.reports[located.computer.newest], located.computer.reports};
            }
        }
    });
}

// The shards' computers put in one order by key: split into ranges of keys
// by a sample of them, each range gathered and sorted on one thread.
void FleetTable::OrderComputersByKey(WorkerPool& pool) {
    // Running totals that number the computers across shards: shards of 3, 0 and 2 computers give
    // 0, 3, 3, 5.
    firsts_.assign(shards_.size() + 1, 0);
    for (std::size_t s = 0; s < shards_.size(); ++s) {
        firsts_[s + 1] = firsts_[s] + static_cast<std::uint32_t>(shards_[s].computers.size());
    }
    // A computer's reports share one key, so its first report can supply it.
    const auto keyOf = [](const Shard& shard, const Computer& computer) {
        return shard.reports[computer.first]->key();
    };
    constexpr std::size_t kSampleEvery = 64;
    std::vector<KeyText> sample;
    for (const Shard& shard : shards_) {
        // A shard of 100 computers gives those at 32 and 96; one of 32 or fewer gives none. If the
        // whole sample is empty, there is a single range and no splitter.
        for (std::size_t i = kSampleEvery / 2; i < shard.computers.size(); i += kSampleEvery) {
            sample.push_back(keyOf(shard, shard.computers[i]));
        }
    }
    std::sort(sample.begin(), sample.end());
    const std::size_t ranges = std::min<std::size_t>(sample.size() + 1, pool.size() * 4);
    // Range r holds the keys from splitters[r - 1] up to splitters[r].
    std::vector<KeyText> splitters;
    // The index stays below the sample's size because r is below ranges: 10 samples and 4 ranges
    // pick places 2, 5 and 7.
    for (std::size_t r = 1; r < ranges; ++r) splitters.push_back(sample[r * sample.size() / ranges]);
    std::vector<std::vector<std::uint32_t>> bounds(shards_.size());  // each shard's first computer of each range
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t s = next++; s < shards_.size(); s = next++) {
            const Shard& shard = shards_[s];
            const std::vector<Computer>& list = shard.computers;
            // Each shard gets ranges + 1 bounds: 0, one for each splitter, and its size. The
            // binary search relies on BuildShard having left the computers in key order. A key
            // equal to a splitter falls into the range that splitter opens.
            bounds[s].push_back(0);
            for (const KeyText& splitter : splitters) {
                const auto bound =
                    std::lower_bound(list.begin(), list.end(), splitter,
                                     [&](const Computer& c, const KeyText& key) { return keyOf(shard, c) < key; });
                bounds[s].push_back(static_cast<std::uint32_t>(bound - list.begin()));
            }
            bounds[s].push_back(static_cast<std::uint32_t>(list.size()));
        }
    });
    // First the size of each range, stored one place up, then summed so that starts[r] is where
    // range r begins in order_. The ranges' slots don't overlap, so threads can write them at the
    // same time.
    std::vector<std::size_t> starts(ranges + 1, 0);
    for (std::size_t s = 0; s < shards_.size(); ++s) {
        for (std::size_t r = 0; r < ranges; ++r) starts[r + 1] += bounds[s][r + 1] - bounds[s][r];
    }
    for (std::size_t r = 0; r < ranges; ++r) starts[r + 1] += starts[r];
    order_.resize(firsts_.back());
    next = 0;
    pool.Run([&](unsigned) {
        struct Placed {
            // The two numbers settle the order where they differ; the full key is compared only
            // when both are equal.
            std::uint64_t prefix, next;
            KeyText key;
            std::uint32_t at;
        };
        std::vector<Placed> range;
        for (std::size_t r = next++; r < ranges; r = next++) {
            range.clear();
            for (std::size_t s = 0; s < shards_.size(); ++s) {
                for (std::uint32_t i = bounds[s][r]; i < bounds[s][r + 1]; ++i) {
                    const KeyText key = keyOf(shards_[s], shards_[s].computers[i]);
                    // The computer's number over all shards, which ComputerOfRow later turns back
                    // into a shard and a place in it.
                    range.push_back(Placed{key.Prefix(), key.Prefix(8), key, firsts_[s] + i});
                }
            }
            std::sort(range.begin(), range.end(), [](const Placed& a, const Placed& b) {
                if (a.prefix != b.prefix) return a.prefix < b.prefix;
                return a.next != b.next ? a.next < b.next : a.key < b.key;
            });
            for (std::size_t i = 0; i < range.size(); ++i) order_[starts[r] + i] = range[i].at;
        }
    });
}

// Runs on several threads at once, each with its own index, so no two touch the same list in
// threads_.
void FleetTable::BuildShard(Shard& shard, std::size_t index) {
    std::size_t count = 0;
    for (const auto& reads : threads_) count += reads->shards[index].size();
    // What the sort compares taken out of the packed reports once.
    struct Sorted {
        std::uint64_t prefix, next;
        KeyText key;
        std::uint64_t fingerprint;
        const StoredReport* report;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(count);
    // Each thread's list let go once gathered, so that the reports are never listed twice.
    for (const auto& reads : threads_) {
        for (const StoredReport* report : reads->shards[index]) {
            const KeyText key = report->key();
            sorted.push_back(Sorted{key.Prefix(), key.Prefix(8), key, report->fingerprint(), report});
        }
        // Swapping with an empty temporary frees the memory, which clear() would keep.
        std::vector<const StoredReport*>().swap(reads->shards[index]);
    }
    // By key first, so that the computers come out in key order.
    const PathOrder order(inventory_.tree);
    // After the key come fingerprint and name, the two things SameReport compares, so copies end
    // up next to each other even if two names share a fingerprint. The path comes last and puts
    // the copies in path order.
    std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (a.next != b.next) return a.next < b.next;
        if (const int key = a.key.compare(b.key); key != 0) return key < 0;
        if (a.fingerprint != b.fingerprint) return a.fingerprint < b.fingerprint;
        if (const int name = a.report->computer().compare(b.report->computer()); name != 0) return name < 0;
        return order.Less(a.report->path(), b.report->path());
    });
    std::vector<const StoredReport*>& reports = shard.reports;
    reports.reserve(count);
    std::size_t computers = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        reports.push_back(sorted[i].report);
        // Counts the distinct keys, so that the computers are reserved exactly.
        computers += i == 0 || sorted[i - 1].key != sorted[i].key;
    }
    // Of two reports, the one that speaks for the computer: the newer, of
    // equal dates the one whose path comes later.
    const auto later = [&](std::size_t a, std::size_t b) {
        return reports[a]->moment() != reports[b]->moment() ? reports[a]->moment() > reports[b]->moment()
                                                            : order.Less(reports[b]->path(), reports[a]->path());
    };
    shard.computers.reserve(computers);
    for (std::size_t i = 0; i < reports.size();) {
        std::size_t end = i;
        while (end < reports.size() && sorted[i].key == sorted[end].key) ++end;
        // The places are indexes into this shard's reports, not into all reports.
        Computer computer{static_cast<std::uint32_t>(i), 0, kNone, kNone, kNone, kNone};
        for (std::size_t k = i; k < end;) {
            std::size_t copies = k;
            while (copies < end && SameReport(*reports[k], *reports[copies])) ++copies;
            // The first copy by path stands for the report, the last names the file.
            const auto report = static_cast<std::uint32_t>(k);
            ++computer.reports;
            // Only dated reports count here. Of equal dates the one whose path comes earlier wins,
            // the opposite of the choice of the newest.
            if (reports[k]->hasDate() && (computer.firstSeen == kNone || !later(report, computer.firstSeen))) {
                computer.firstSeen = report;
            }
            // Reports arrive by fingerprint, not by date, so the two latest are tracked together.
            // For dates 5, 9, 7: 5 is newest; 9 takes over and 5 becomes previous; 7 then replaces
            // 5 as previous.
            if (computer.newest == kNone || later(report, computer.newest)) {
                computer.previous = computer.newest;
                computer.newest = report;
                computer.newestFile = static_cast<std::uint32_t>(copies - 1);
            } else if (computer.previous == kNone || later(report, computer.previous)) {
                computer.previous = report;
            }
            k = copies;
        }
        shard.computers.push_back(computer);
        i = end;
    }
}

// The last shard whose first number is not above at. With firsts_ 0, 3, 3, 5 and at 3, the search
// stops at place 3 and gives shard 2, passing over the empty shard 1. The result refers into
// shards_ and holds only while the table lives.
FleetTable::RowComputer FleetTable::ComputerOfRow(std::size_t index) const {
    const std::uint32_t at = order_[index];
    const auto s = static_cast<std::size_t>(std::upper_bound(firsts_.begin(), firsts_.end(), at) - firsts_.begin()) - 1;
    const Shard& shard = shards_[s];
    const std::size_t local = at - firsts_[s];
    const std::uint32_t end = local + 1 < shard.computers.size() ? shard.computers[local + 1].first
                                                                 : static_cast<std::uint32_t>(shard.reports.size());
    return RowComputer{shard, shard.computers[local], end};
}

void FleetTable::Fill(std::size_t index, TableRow& row, unsigned fields) const {
    // A pass fills the rows in order: the reports of the rows a little
    // ahead are asked for now, their packed bytes once the report is near.
    constexpr std::size_t kReportsAhead = 16;
    constexpr std::size_t kPackedAhead = 8;
    if (index + kReportsAhead < rows_.size()) __builtin_prefetch(rows_[index + kReportsAhead].newest);
    // This reads the report itself, which was asked for eight rows earlier in an ordered pass.
    if (index + kPackedAhead < rows_.size()) rows_[index + kPackedAhead].newest->Prefetch();
    const RowReports& mine = rows_[index];
    // Only these fields need the computer's other reports, which lie elsewhere.
    std::optional<RowComputer> located;
    if (fields & (kRowFileName | kRowFirstSeen | kRowPrevious)) located.emplace(ComputerOfRow(index));
    const StoredReport* previous = (fields & kRowPrevious) && located->computer.previous != kNone
                                       ? located->shard.reports[located->computer.previous]
                                       : nullptr;
    // A row with a previous report gets its names and figures whatever the flags ask, as the
    // previous record does below.
    FillRecord(*mine.newest, row.record, previous != nullptr || (fields & kRowNames),
               previous != nullptr || (fields & kRowFigures));
    if (fields & kRowFileName) {
        FileNameText(inventory_.tree, located->shard.reports[located->computer.newestFile]->path(),
                     row.record.fileName);
    } else {
        // Without this a reused row would keep the file name of the row filled before.
        row.record.fileName.clear();
    }
    row.reports = mine.reports;
    row.firstSeen = (fields & kRowFirstSeen) && located->computer.firstSeen != kNone
                        ? std::optional<ReportDate>(located->shard.reports[located->computer.firstSeen]->date())
                        : std::nullopt;
    if (previous != nullptr) {
        // The row's own record of the last one refilled: a pass fills a
        // million rows into one.
        std::shared_ptr<ReportRecord> record = row.previous.use_count() == 1
                                                   ? std::const_pointer_cast<ReportRecord>(row.previous)
                                                   : std::make_shared<ReportRecord>();
        // Rewritten in place only when this row is the sole owner; a record that someone else
        // still holds is left alone and a new one made. Casting away const is allowed because the
        // records made here are not const objects.
        FillRecord(*previous, *record, true);
        row.previous = std::move(record);
    } else {
        row.previous.reset();
    }
    // Must follow FillRecord, since it reads the record's date.
    Date(row, dating_);
}

// Every distinct report in date order; of one date, in the order of the
// paths that stand for them, as the newest is chosen.
void FleetTable::FillHistory(std::size_t index, TableRow& row) const {
    const RowComputer located = ComputerOfRow(index);
    const Computer& computer = located.computer;
    // Reset before the early return, so that a computer with a single report doesn't show the
    // history of another row.
    row.history.reset();
    if (computer.reports < 2) return;
    const std::vector<const StoredReport*>& reports = located.shard.reports;
    std::vector<std::pair<const StoredReport*, const StoredReport*>> distinct;  // standing for it, naming the file
    // Groups copies just as BuildShard does, relying on the order its sort left.
    for (std::size_t k = computer.first; k < located.end;) {
        std::size_t copies = k;
        while (copies < located.end && SameReport(*reports[k], *reports[copies])) ++copies;
        distinct.emplace_back(reports[k], reports[copies - 1]);
        k = copies;
    }
    const PathOrder order(inventory_.tree);
    std::sort(distinct.begin(), distinct.end(), [&](const auto& a, const auto& b) {
        return a.first->moment() != b.first->moment() ? a.first->moment() < b.first->moment()
                                                      : order.Less(a.first->path(), b.first->path());
    });
    // A new vector each time, so a history kept from an earlier row stays unchanged.
    auto history = std::make_shared<std::vector<ReportRecord>>(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        FillRecord(*distinct[i].first, (*history)[i], true);
        FileNameText(inventory_.tree, distinct[i].second->path(), (*history)[i].fileName);
    }
    row.history = std::move(history);
}

ReportList::ReportList(const Inventory& inventory, const RowDating& dating)
    : inventory_(inventory), dating_(dating), reports_(inventory.ReportsInPathOrder()) {}

// Here the index is the report's place in path order. What concerns a whole computer is emptied
// even when fields asks for it: the count is 0, with no first sighting and no previous report.
void ReportList::Fill(std::size_t index, TableRow& row, unsigned fields) const {
    FillRecord(*reports_[index], row.record, (fields & kRowNames) != 0, (fields & kRowFigures) != 0);
    if (fields & kRowFileName) {
        FileNameText(inventory_.tree, reports_[index]->path(), row.record.fileName);
    } else {
        row.record.fileName.clear();
    }
    row.reports = 0;
    row.firstSeen.reset();
    row.previous.reset();
    Date(row, dating_);
}

}  // namespace inventory
