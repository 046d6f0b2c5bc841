#include "inventory/fleet_table.h"

#include <algorithm>
#include <utility>

#include "inventory/computer_key.h"

namespace inventory {
namespace {

// FNV-1a over every field the table shows but the file name; control
// characters are out of the values, so the separator can't be forged.
class Fingerprint {
public:
    Fingerprint& Add(const std::string& text) {
        for (char c : text) Mix(static_cast<unsigned char>(c));
        Mix(0x1F);
        return *this;
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001B3ull; }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

template <typename Number>
std::string Optional(const std::optional<Number>& number) {
    return number ? std::to_string(*number) : std::string();
}

std::uint64_t FingerprintOf(const ReportRecord& r) {
    return Fingerprint()
        .Add(r.computer)
        .Add(r.date ? r.date->IsoText() : std::string())
        .Add(r.system)
        .Add(r.ipAddress)
        .Add(r.processor)
        .Add(Optional(r.clockMHz))
        .Add(r.clockIsRating ? "r" : "f")
        .Add(Optional(r.memoryMB))
        .Add(r.diskGB ? r.diskGB->Text('.') : std::string())
        .value();
}

// A report without a readable date is older than any with one.
bool Older(const std::optional<ReportDate>& a, const std::optional<ReportDate>& b) {
    if (!a || !b) return !a && b;
    return a->Seconds() < b->Seconds();
}

void Date(TableRow& row, const RowDating& dating) {
    if (!row.record.date) return;
    row.ageDays = static_cast<std::int32_t>(dating.asOf.DayNumber() - row.record.date->DayNumber());
    if (dating.staleDays) row.stale = *row.ageDays > *dating.staleDays;
}

}  // namespace

ReportIdentity IdentityOf(const ReportRecord& record) {
    return ReportIdentity{ComputerKey(record.computer), FingerprintOf(record)};
}

void FleetTable::Reserve(std::size_t computers) {
    rows_.reserve(computers);
    seen_.reserve(computers);
    while (slots_.size() < computers * 2) Grow();
}

void FleetTable::Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.row == 0) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].row != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

std::pair<std::uint32_t, bool> FleetTable::RowOf(const std::string& key) {
    if ((rows_.size() + 1) * 2 > slots_.size()) Grow();
    const std::uint64_t hash = std::hash<std::string>()(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].row != 0; i = (i + 1) & mask) {
        // Equal hashes are rare enough to check by the key itself.
        if (slots_[i].hash == hash && ComputerKey(rows_[slots_[i].row - 1].record.computer) == key) {
            return {slots_[i].row - 1, false};
        }
    }
    slots_[i] = Slot{hash, static_cast<std::uint32_t>(rows_.size() + 1)};
    return {static_cast<std::uint32_t>(rows_.size()), true};
}

void FleetTable::Share(ReportRecord& record) {
    texts_.Share(record.system);
    texts_.Share(record.processor);
}

void FleetTable::Add(ReportRecord record, ReportIdentity identity) {
    Share(record);
    const std::uint64_t fingerprint = identity.fingerprint;
    const auto [index, inserted] = RowOf(identity.computerKey);
    if (inserted) {
        TableRow row;
        row.firstSeen = record.date;
        row.record = std::move(record);
        row.reports = 1;
        rows_.push_back(std::move(row));
        seen_.push_back(Seen{fingerprint, nullptr});
        return;
    }
    TableRow& row = rows_[index];
    Seen& seen = seen_[index];
    if (fingerprint == seen.newest) {
        // A copy of the newest, met later: equal dates go to the later path.
        row.record.fileName = std::move(record.fileName);
        return;
    }
    if (!seen.older) seen.older = std::make_unique<std::vector<std::uint64_t>>();
    std::vector<std::uint64_t>& older = *seen.older;
    if (std::find(older.begin(), older.end(), fingerprint) != older.end()) return;
    ++row.reports;
    if (record.date && (!row.firstSeen || Older(record.date, row.firstSeen))) row.firstSeen = record.date;
    if (!Older(record.date, row.record.date)) {
        row.previous = std::make_shared<const ReportRecord>(std::move(row.record));
        row.record = std::move(record);
        older.push_back(seen.newest);
        seen.newest = fingerprint;
    } else {
        if (!row.previous || !Older(record.date, row.previous->date)) {
            row.previous = std::make_shared<const ReportRecord>(std::move(record));
        }
        older.push_back(fingerprint);
    }
}

std::vector<TableRow> FleetTable::TakeRows(const RowDating& dating) {
    slots_.clear();
    slots_.shrink_to_fit();
    seen_.clear();
    seen_.shrink_to_fit();
    std::vector<std::pair<std::string, std::uint32_t>> order;
    order.reserve(rows_.size());
    for (std::uint32_t i = 0; i < rows_.size(); ++i) order.emplace_back(ComputerKey(rows_[i].record.computer), i);
    std::sort(order.begin(), order.end());
    // Rows moved into name order in place, one cycle of the permutation at a time.
    std::vector<std::uint32_t> target(rows_.size());
    for (std::uint32_t position = 0; position < order.size(); ++position) target[order[position].second] = position;
    order.clear();
    order.shrink_to_fit();
    for (std::uint32_t i = 0; i < rows_.size(); ++i) {
        while (target[i] != i) {
            const std::uint32_t j = target[i];
            std::swap(rows_[i], rows_[j]);
            std::swap(target[i], target[j]);
        }
    }
    std::vector<TableRow> rows;
    rows.swap(rows_);
    for (TableRow& row : rows) Date(row, dating);
    return rows;
}

void ReportList::Add(ReportRecord record) {
    TableRow row;
    row.record = std::move(record);
    rows_.push_back(std::move(row));
}

std::vector<TableRow> ReportList::TakeRows(const RowDating& dating) {
    std::vector<TableRow> rows;
    rows.swap(rows_);
    for (TableRow& row : rows) Date(row, dating);
    return rows;
}

}  // namespace inventory
