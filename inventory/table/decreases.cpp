/*
 * Picks the recent decreases out of a fleet's history, whose changes are listed newest first. One
 * pass stops at the first change older than the given day and keeps the first hit for each row and
 * field; the hits are then sorted back from date order into row order.
 */
#include "inventory/table/decreases.h"

#include <algorithm>
#include <set>
#include <utility>

namespace inventory {

std::vector<Decrease> DecreasesSince(const FleetHistory& history, const ReportDate& since) {
    // The changes' order is the newest least, so those since the day come first.
    const std::int64_t latest = -since.DayNumber() * 86400;
    std::vector<std::pair<std::uint32_t, Decrease>> found;
    std::set<std::pair<std::uint32_t, ReportField>> told;
    for (const ChangeAt& at : history.newestFirst) {
        const HistoryBatch& batch = history.batches[at.batch];
        const HistoryChange& change = batch.changes[at.change];
        // Undated changes carry the largest order, so they end the pass as well.
        if (change.order > latest) break;
        const ReportField field = change.change.field;
        if (!change.change.decrease || !TraitsOf(field).checked) continue;
        const HistoryReport& after = batch.reports[change.after];
        // Changes come newest first, so a further hit for the same row and field is no newer and
        // is dropped.
        if (!told.insert({after.row, field}).second) continue;
        found.push_back(
            {after.row,
             Decrease{std::string(batch.reportTexts[after.computer]), field, std::string(batch.values[change.was]),
                      std::string(batch.values[change.now]), std::string(batch.reportTexts[after.date])}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : TraitsOf(a.second.field).changeRank < TraitsOf(b.second.field).changeRank;
    });
    std::vector<Decrease> decreases;
    for (auto& [row, decrease] : found) decreases.push_back(std::move(decrease));
    return decreases;
}

}  // namespace inventory
