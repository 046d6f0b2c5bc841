/*
 * Turns a stored report back into a record, where a flag beside a stored value decides whether the
 * record gets it or an empty optional.
 */
#include "inventory/stored_report.h"

namespace inventory {

// The record may be a reused one: fields without a value are reset, so nothing of an earlier
// report stays behind. Both system and processor must point to a text, as they are dereferenced
// unchecked.
void FillRecord(const StoredReport& stored, ReportRecord& record, bool names) {
    if (names) {
        const std::string_view computer = stored.computer.view();
        const std::string_view ipAddress = stored.ipAddress.view();
        record.computer.assign(computer.data(), computer.size());
        record.ipAddress.assign(ipAddress.data(), ipAddress.size());
    } else {
        // Cleared rather than skipped, or the previous report's name and address would show.
        record.computer.clear();
        record.ipAddress.clear();
    }
    record.date = stored.hasDate ? std::optional<ReportDate>(stored.date) : std::nullopt;
    record.system = SharedText::Kept(*stored.system);
    record.processor = SharedText::Kept(*stored.processor);
    record.clockMHz = stored.hasClock ? std::optional<std::int64_t>(stored.clockMHz) : std::nullopt;
    record.clockIsRating = stored.clockIsRating;
    record.memoryMB = stored.hasMemory ? std::optional<std::uint64_t>(stored.memoryMB) : std::nullopt;
    record.diskGB = stored.hasDisk ? std::optional<DecimalNumber>(DecimalNumber{stored.diskDigits, stored.diskExponent})
                                   : std::nullopt;
}

}  // namespace inventory
