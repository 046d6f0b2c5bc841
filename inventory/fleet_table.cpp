/*
 * Turns stored reports into table rows, one per computer or one per report. The table by computer
 * is built in two parallel passes whose order matters: first each shard is sorted and every
 * computer's run of reports condensed into one entry, then the entries of all shards are put into
 * a single order by key. Filling a row afterwards only reads that result and makes the row's
 * contents on demand. The entries point into the inventory and the shards, so both must stay in
 * place while the table is in use.
 */
#include "inventory/fleet_table.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace inventory {
namespace {

// An undated report leaves both fields empty, whatever a reused row held before. With staleDays
// 30, an age of 30 days is not yet stale and 31 is.
void Date(TableRow& row, const RowDating& dating) {
    row.ageDays.reset();
    row.stale.reset();
    if (!row.record.date) return;
    row.ageDays = static_cast<std::int32_t>(dating.asOf.DayNumber() - row.record.date->DayNumber());
    if (dating.staleDays) row.stale = *row.ageDays > *dating.staleDays;
}

bool SameComputer(const StoredReport& a, const StoredReport& b) { return a.key.view() == b.key.view(); }

// Copies: every value alike (the name is in the fingerprint, and checked
// so that two names of one fingerprint can't merge).
bool SameReport(const StoredReport& a, const StoredReport& b) {
    return a.fingerprint == b.fingerprint && a.computer.view() == b.computer.view();
}

}  // namespace

FleetTable::FleetTable(Inventory& inventory, const RowDating& dating, WorkerPool& pool)
    : inventory_(inventory), threads_(inventory.threads), dating_(dating), shards_(kTableShards) {
    // The counter hands each shard to exactly one thread, so Gather needs no lock. Run returns
    // only when every shard is done, and Order depends on that.
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t s = next++; s < shards_.size(); s = next++) Gather(shards_[s], s);
    });
    Order(pool);
}

// The shards' computers put in one order by key: split into ranges of keys
// by a sample of them, each range gathered and sorted on one thread.
void FleetTable::Order(WorkerPool& pool) {
    std::size_t computers = 0;
    for (const Shard& shard : shards_) computers += shard.computers.size();
    const auto byKey = [](const Computer& a, const Computer& b) { return a.newest->key.view() < b.newest->key.view(); };
    constexpr std::size_t kSampleEvery = 64;
    std::vector<const Computer*> sample;
    for (const Shard& shard : shards_) {
        // Starts half a step in: a shard of 100 computers gives numbers 32 and 96, one of 32 or
        // fewer gives none.
        for (std::size_t i = kSampleEvery / 2; i < shard.computers.size(); i += kSampleEvery) {
            sample.push_back(&shard.computers[i]);
        }
    }
    std::sort(sample.begin(), sample.end(), [&](const Computer* a, const Computer* b) { return byKey(*a, *b); });
    // Up to four ranges per thread, so that a thread done early can take another. Without a sample
    // there is one range and no splitter.
    const std::size_t ranges = std::min<std::size_t>(sample.size() + 1, pool.size() * 4);
    // Range r holds the keys from splitters[r - 1] up to splitters[r].
    std::vector<const Computer*> splitters;
    // The index stays below the sample's size because r is below ranges: 10 samples and 4 ranges
    // give samples 2, 5 and 7.
    for (std::size_t r = 1; r < ranges; ++r) splitters.push_back(sample[r * sample.size() / ranges]);
    std::vector<std::vector<std::size_t>> bounds(shards_.size());  // each shard's first computer of each range
    std::vector<std::size_t> starts(ranges + 1, 0);
    for (std::size_t s = 0; s < shards_.size(); ++s) {
        const std::vector<Computer>& list = shards_[s].computers;
        bounds[s].push_back(0);
        for (const Computer* splitter : splitters) {
            // The binary search needs the shard's computers in key order, as Gather leaves them. A
            // key equal to a splitter falls in the range that splitter opens, in every shard
            // alike.
            bounds[s].push_back(
                static_cast<std::size_t>(std::lower_bound(list.begin(), list.end(), *splitter, byKey) - list.begin()));
        }
        bounds[s].push_back(list.size());
        for (std::size_t r = 0; r < ranges; ++r) starts[r + 1] += bounds[s][r + 1] - bounds[s][r];
    }
    // Turns counts into offsets: 0, 3, 5, 2 becomes 0, 3, 8, 10. Each range then owns its own
    // stretch of order_, so the threads below can write to it without a lock.
    for (std::size_t r = 0; r < ranges; ++r) starts[r + 1] += starts[r];
    order_.resize(computers);
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t r = next++; r < ranges; r = next++) {
            const Computer** out = order_.data() + starts[r];
            for (std::size_t s = 0; s < shards_.size(); ++s) {
                for (std::size_t i = bounds[s][r]; i < bounds[s][r + 1]; ++i) *out++ = &shards_[s].computers[i];
            }
            std::sort(order_.data() + starts[r], out,
                      [&](const Computer* a, const Computer* b) { return byKey(*a, *b); });
        }
    });
}

// Collects one shard's reports from every thread's list, sorts them so that a computer's reports
// and the copies of a report lie side by side, then walks those runs to make one Computer for each
// key.
void FleetTable::Gather(Shard& shard, std::size_t index) {
    std::size_t count = 0;
    for (const auto& reads : threads_) count += reads->shards[index].size();
    std::vector<const StoredReport*>& reports = shard.reports;
    reports.reserve(count);
    // Each thread's list let go once gathered, so that the reports are never listed twice.
    for (const auto& reads : threads_) {
        reports.insert(reports.end(), reads->shards[index].begin(), reads->shards[index].end());
        std::vector<const StoredReport*>().swap(reads->shards[index]);
    }
    // By key first, so that the computers come out in key order.
    const PathOrder order(inventory_.tree);
    // Fingerprint and name bring copies together, and the path comes last so that the first and
    // last of a run are the first and last copy by path. Without the name, two computers sharing a
    // key and fingerprint could interleave by path and split a run of copies.
    std::sort(reports.begin(), reports.end(), [&](const StoredReport* a, const StoredReport* b) {
        if (const int key = a->key.view().compare(b->key.view()); key != 0) return key < 0;
        if (a->fingerprint != b->fingerprint) return a->fingerprint < b->fingerprint;
        if (const int name = a->computer.view().compare(b->computer.view()); name != 0) return name < 0;
        return order.Less(a->path(), b->path());
    });
    // Of two reports, the one that speaks for the computer: the newer, of
    // equal dates the one whose path comes later.
    const auto later = [&](const StoredReport* a, const StoredReport* b) {
        return a->moment() != b->moment() ? a->moment() > b->moment() : order.Less(b->path(), a->path());
    };
    std::size_t computers = reports.empty() ? 0 : 1;
    // Counts the changes of key, so that the list is reserved at its exact size: keys a, a, b give
    // 2.
    for (std::size_t i = 1; i < reports.size(); ++i) computers += !SameComputer(*reports[i - 1], *reports[i]);
    shard.computers.reserve(computers);
    for (std::size_t i = 0; i < reports.size();) {
        std::size_t end = i;
        while (end < reports.size() && SameComputer(*reports[i], *reports[end])) ++end;
        // Filled by position, so this must follow the order of Computer's members. The range from
        // i to end lets FillHistory find the reports again.
        Computer computer{
            nullptr, nullptr, nullptr, 0, static_cast<std::uint32_t>(i), nullptr, static_cast<std::uint32_t>(end),
            &reports};
        for (std::size_t k = i; k < end;) {
            std::size_t copies = k;
            while (copies < end && SameReport(*reports[k], *reports[copies])) ++copies;
            // The first copy by path stands for the report, the last names the file.
            const StoredReport* report = reports[k];
            ++computer.reports;
            // An undated report is never the first seen. Of equal dates the earlier path wins, the
            // reverse of the choice of the newest.
            if (report->hasDate && (!computer.firstSeen || !later(report, computer.firstSeen))) {
                computer.firstSeen = report;
            }
            // Keeps the latest two in one pass, since the runs come in fingerprint order and not
            // by date. Days 5, 9, 7 give newest 5, then newest 9 with previous 5, then previous 7.
            if (!computer.newest || later(report, computer.newest)) {
                computer.previous = computer.newest;
                computer.newest = report;
                computer.newestFile = reports[copies - 1];
            } else if (!computer.previous || later(report, computer.previous)) {
                computer.previous = report;
            }
            k = copies;
        }
        shard.computers.push_back(computer);
        i = end;
    }
}

void FleetTable::Fill(std::size_t index, TableRow& row, unsigned parts) const {
    const Computer& computer = *order_[index];
    const bool withPrevious = (parts & kRowPrevious) && computer.previous;
    // The last argument is also set when there is a previous report, so that both records of the
    // pair are filled alike.
    FillRecord(*computer.newest, row.record, withPrevious || (parts & kRowNames));
    if (parts & kRowFileName) {
        // The file is named from newestFile, the last copy, while the values come from newest, the
        // first.
        FileNameText(inventory_.tree, computer.newestFile->path(), row.record.fileName);
    } else {
        row.record.fileName.clear();
    }
    row.reports = computer.reports;
    row.firstSeen = (parts & kRowFirstSeen) && computer.firstSeen ? std::optional<ReportDate>(computer.firstSeen->date)
                                                                  : std::nullopt;
    if (withPrevious) {
        auto previous = std::make_shared<ReportRecord>();
        FillRecord(*computer.previous, *previous, true);
        row.previous = std::move(previous);
    } else {
        row.previous.reset();
    }
    // Comes after FillRecord, because the age is worked out from the date in row.record.
    Date(row, dating_);
}

// Every distinct report in date order; of one date, in the order of the
// paths that stand for them, as the newest is chosen.
void FleetTable::FillHistory(std::size_t index, TableRow& row) const {
    const Computer& computer = *order_[index];
    // Cleared before the early return, so that a reused row can't keep another computer's history.
    // Three copies of a single report count as one and give no history.
    row.history.reset();
    if (computer.reports < 2) return;
    const std::vector<const StoredReport*>& reports = *computer.list;
    std::vector<std::pair<const StoredReport*, const StoredReport*>> distinct;  // standing for it, naming the file
    // The shard's list is still sorted as Gather left it, so this walk finds the same runs of
    // copies that were counted there.
    for (std::size_t k = computer.first; k < computer.end;) {
        std::size_t copies = k;
        while (copies < computer.end && SameReport(*reports[k], *reports[copies])) ++copies;
        distinct.emplace_back(reports[k], reports[copies - 1]);
        k = copies;
    }
    const PathOrder order(inventory_.tree);
    std::sort(distinct.begin(), distinct.end(), [&](const auto& a, const auto& b) {
        return a.first->moment() != b.first->moment() ? a.first->moment() < b.first->moment()
                                                      : order.Less(a.first->path(), b.first->path());
    });
    auto history = std::make_shared<std::vector<ReportRecord>>(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        FillRecord(*distinct[i].first, (*history)[i], true);
        FileNameText(inventory_.tree, distinct[i].second->path(), (*history)[i].fileName);
    }
    row.history = std::move(history);
}

ReportList::ReportList(const Inventory& inventory, const RowDating& dating)
    : inventory_(inventory), dating_(dating), reports_(inventory.ReportsInPathOrder()) {}

// Each report stands by itself, copies included, so the fields drawn from a computer's other
// reports are emptied. A count of 0 sets these rows apart from FleetTable's, where it is at least
// 1.
void ReportList::Fill(std::size_t index, TableRow& row, unsigned parts) const {
    FillRecord(*reports_[index], row.record, (parts & kRowNames) != 0);
    if (parts & kRowFileName) {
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
