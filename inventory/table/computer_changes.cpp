#include "inventory/table/computer_changes.h"

#include <algorithm>
#include <limits>

#include "inventory/concurrency/parallel_for.h"
#include "inventory/table/row_batches.h"

namespace inventory {
namespace {

constexpr std::size_t kBatches = 256;

// Whether the flag on the field's figure, if it has one, is set.
template <typename F>
bool Marked(const ReportRecord& record) {
    if constexpr (constexpr auto flag = FlagOn(F::id); flag.has_value()) {
        return Field<*flag>::Of(record);
    } else {
        return false;
    }
}

double Magnitude(const DecimalNumber& figure) { return figure.Value(); }
template <typename Number>
Number Magnitude(Number figure) {
    return figure;
}

template <typename F>
bool Decreased(const ReportRecord& before, const ReportRecord& after) {
    if constexpr (F::traits().lowerIsDecrease) {
        const auto& was = F::Of(before);
        const auto& now = F::Of(after);
        return was && now && Magnitude(*now) < Magnitude(*was);
    } else {
        return false;
    }
}

// Compared as the English page writes them: the words and the separator
// don't make a change. A figure its flag marks as an estimate on either side
// has nothing to be compared with; the same figure unmarked is written the
// same: only figures that differ need their texts compared.
template <typename F>
bool Differs(const ReportRecord& before, const ReportRecord& after, std::string& wasRoom, std::string& nowRoom) {
    if constexpr (kIsFigure<typename F::Type>) {
        if (Marked<F>(before) || Marked<F>(after) || F::Of(before) == F::Of(after)) return false;
    }
    const CellStyle compared{'.', Language::English};
    return FieldValue(before, F::id, compared, wasRoom) != FieldValue(after, F::id, compared, nowRoom);
}

// The changes' order: the newest least, the undated last.
std::int64_t OrderOf(const std::optional<ReportDate>& date) {
    return date ? -date->Seconds() : std::numeric_limits<std::int64_t>::max();
}

// The histories of rows first to end into batch.
void GatherHistories(const TableRows& rows, std::size_t first, std::size_t end, const CellStyle& style,
                     HistoryBatch& batch) {
    TableRow row;
    std::string wasRoom, nowRoom;
    for (std::size_t r = first; r < end; ++r) {
        rows.FillHistory(r, row);
        if (!row.history || row.history->size() < 2) continue;
        const std::vector<ReportRecord>& reports = *row.history;
        const std::size_t oldest = batch.reports.size();
        for (const ReportRecord& report : reports) {
            const std::string_view file = report.fileName;
            // The month's folder and the computer's file name each repeat.
            const std::size_t slash = file.find_last_of("/\\") + 1;
            HistoryReport& told = batch.reports.emplace_back();
            told.row = static_cast<std::uint32_t>(r);
            told.date = batch.reportTexts.Number(report.date ? report.date->IsoText() : std::string());
            told.folder = batch.reportTexts.Number(file.substr(0, slash));
            told.name = batch.reportTexts.Number(file.substr(slash));
            told.computer = batch.reportTexts.Number(report.computer);
            for (std::size_t rank = 0; rank < kChangeCount; ++rank) {
                told.values[rank] = batch.values.Number(FieldValue(report, kChangeOrder[rank], style, wasRoom));
            }
        }
        for (std::size_t i = reports.size(); i-- > 1;) {
            for (const FieldChange& change : ChangesBetween(reports[i - 1], reports[i])) {
                batch.changes.push_back(
                    HistoryChange{OrderOf(reports[i].date), static_cast<std::uint32_t>(oldest + i),
                                  batch.values.Number(FieldValue(reports[i - 1], change.field, style, wasRoom)),
                                  batch.values.Number(FieldValue(reports[i], change.field, style, nowRoom)), change});
            }
        }
    }
    std::stable_sort(batch.changes.begin(), batch.changes.end(),
                     [](const HistoryChange& a, const HistoryChange& b) { return a.order < b.order; });
    // Held until the page or the file is written: no room to spare.
    batch.reports.shrink_to_fit();
    batch.changes.shrink_to_fit();
}

struct OrderedChange {
    std::int64_t order;
    ChangeAt at;
};

bool Earlier(const OrderedChange& a, const OrderedChange& b) { return a.order < b.order; }

}  // namespace

TextId FieldNameText(ReportField field) { return TraitsOf(field).changeName; }

std::vector<FieldChange> ChangesBetween(const ReportRecord& before, const ReportRecord& after) {
    std::string wasRoom, nowRoom;
    std::vector<FieldChange> changes;
    ForEachChangeField([&](auto field) {
        using F = decltype(field);
        if (Differs<F>(before, after, wasRoom, nowRoom)) {
            changes.push_back(FieldChange{F::id, Decreased<F>(before, after)});
        }
    });
    return changes;
}

FleetHistory HistoryOf(const TableRows& rows, WorkerPool& pool, const CellStyle& style) {
    FleetHistory history;
    // Batches enough to keep every thread busy, few enough that a text
    // repeats mostly within one.
    const std::size_t rowsInBatch = std::clamp<std::size_t>(rows.size() / kBatches, 1, kRowsInBatch);
    history.batches.resize((rows.size() + rowsInBatch - 1) / rowsInBatch);
    ParallelFor(pool, history.batches.size(), [&](std::size_t b) {
        GatherHistories(rows, b * rowsInBatch, std::min(rows.size(), (b + 1) * rowsInBatch), style, history.batches[b]);
    });
    // Each batch's changes in order already: the batches merged in pairs, a
    // round at a time on every thread, the left one first among equals.
    std::vector<OrderedChange> changes;
    std::vector<std::size_t> runs{0};  // where each run begins, and the end
    std::size_t count = 0;
    for (const HistoryBatch& batch : history.batches) count += batch.changes.size();
    changes.reserve(count);
    for (std::size_t b = 0; b < history.batches.size(); ++b) {
        const std::vector<HistoryChange>& batch = history.batches[b].changes;
        for (std::size_t c = 0; c < batch.size(); ++c) {
            changes.push_back(
                OrderedChange{batch[c].order, ChangeAt{static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)}});
        }
        runs.push_back(changes.size());
    }
    std::vector<OrderedChange> merged(changes.size());
    while (runs.size() > 2) {
        const auto at = [&](std::size_t run) { return changes.begin() + runs[std::min(run, runs.size() - 1)]; };
        ParallelFor(pool, runs.size() / 2, [&](std::size_t k) {
            std::merge(at(2 * k), at(2 * k + 1), at(2 * k + 1), at(2 * k + 2), merged.begin() + runs[2 * k], Earlier);
        });
        std::vector<std::size_t> halved;
        for (std::size_t run = 0; run + 1 < runs.size(); run += 2) halved.push_back(runs[run]);
        halved.push_back(changes.size());
        runs = std::move(halved);
        changes.swap(merged);
    }
    merged = {};
    history.newestFirst.reserve(changes.size());
    for (const OrderedChange& change : changes) history.newestFirst.push_back(change.at);
    return history;
}

}  // namespace inventory
