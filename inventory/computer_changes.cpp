/*
 * Finds what differs between neighbouring reports in a computer's history and flattens the
 * differences into one sorted list. HistoriesOf narrows a table to the rows that can hold a
 * change, and ChangeRowsOf walks the histories of the rows it is given, passing each neighbouring
 * pair to ChangesBetween. Whether a field changed is decided on the text FieldValue gives, but
 * whether it decreased is decided on the stored figures.
 */
#include "inventory/computer_changes.h"

#include <algorithm>
#include <iterator>

#include "inventory/row_pieces.h"

namespace inventory {
namespace {

// ChangesBetween follows this array, not the enum, so a field left out here is never compared.
constexpr ChangeField kFields[] = {ChangeField::Memory,    ChangeField::Disk,   ChangeField::Clock,
                                   ChangeField::Processor, ChangeField::System, ChangeField::Address,
                                   ChangeField::Name};

template <typename Number>
bool WentDown(const std::optional<Number>& before, const std::optional<Number>& after) {
    // 4096 to 2048 is a decrease; equal figures, or none on either side, are not.
    return before && after && *after < *before;
}

bool Decreased(const ReportRecord& before, const ReportRecord& after, ChangeField field) {
    switch (field) {
        case ChangeField::Memory: return WentDown(before.memoryMB, after.memoryMB);
        case ChangeField::Disk: return before.diskGB && after.diskGB && after.diskGB->Value() < before.diskGB->Value();
        case ChangeField::Clock:
            return !before.clockIsRating && !after.clockIsRating && WentDown(before.clockMHz, after.clockMHz);
        default: return false;
    }
}

}  // namespace

std::string FieldValue(const ReportRecord& record, ChangeField field, const CellStyle& style) {
    switch (field) {
        case ChangeField::Memory: return record.memoryMB ? std::to_string(*record.memoryMB) : std::string();
        case ChangeField::Disk: return record.diskGB ? record.diskGB->Text(style.decimalSeparator) : std::string();
        case ChangeField::Clock: return ClockText(record, style.language);
        case ChangeField::Processor: return record.processor.str();
        case ChangeField::System: return record.system.str();
        case ChangeField::Address: return record.ipAddress;
        case ChangeField::Name: return record.computer;
    }
    // Reached only by a value outside the enum; with no default in the switch, compilers can warn
    // when a new field has no case.
    return std::string();
}

TextId FieldNameText(ChangeField field) {
    switch (field) {
        case ChangeField::Memory: return TextId::FieldMemory;
        case ChangeField::Disk: return TextId::FieldDisk;
        case ChangeField::Clock: return TextId::FieldClock;
        case ChangeField::Processor: return TextId::FieldProcessor;
        case ChangeField::System: return TextId::FieldSystem;
        case ChangeField::Address: return TextId::FieldAddress;
        case ChangeField::Name: return TextId::FieldName;
    }
    return TextId::FieldName;
}

std::vector<FieldChange> ChangesBetween(const ReportRecord& before, const ReportRecord& after) {
    // Compared as the English page writes them: the words and the separator
    // don't make a change.
    const CellStyle compared{'.', Language::English};
    std::vector<FieldChange> changes;
    for (ChangeField field : kFields) {
        // A figure that appears, empty to "2048", is a change with decrease false; figures that
        // differ but print alike are no change.
        if (FieldValue(before, field, compared) == FieldValue(after, field, compared)) continue;
        changes.push_back(FieldChange{field, Decreased(before, after, field)});
    }
    return changes;
}

std::vector<ChangeRow> ChangeRowsOf(const std::vector<TableRow>& rows) {
    std::vector<ChangeRow> changes;
    for (const TableRow& row : rows) {
        if (!row.history) continue;
        const std::vector<ReportRecord>& reports = *row.history;
        // Latest pair first: three reports give i = 2, then 1, while none or one skips the loop
        // without reading reports[i - 1].
        for (std::size_t i = reports.size(); i-- > 1;) {
            for (const FieldChange& change : ChangesBetween(reports[i - 1], reports[i])) {
                changes.push_back(ChangeRow{&reports[i - 1], &reports[i], change});
            }
        }
    }
    // Stable, so changes that compare equal keep the order they were pushed in.
    std::stable_sort(changes.begin(), changes.end(), [](const ChangeRow& a, const ChangeRow& b) {
        const auto& x = a.after->date;
        const auto& y = b.after->date;
        // Two undated changes compare equal, as the ordering needs; a dated one goes before an
        // undated one.
        if (!x || !y) return x && !y;
        return x->Seconds() > y->Seconds();
    });
    return changes;
}

TableHistories HistoriesOf(const TableRows& rows, WorkerPool& pool) {
    TableHistories told;
    ForEachRowPiece<TableHistories>(
        rows, 0, pool,
        [&rows](const TableRow&, std::size_t r, TableHistories& piece) {
            TableRow row;
            rows.FillHistory(r, row);
            if (!row.history || row.history->size() < 2) return;
            // Pushed together with its number, so rows[k] is always table row numbers[k]; the
            // merge below appends both lists in step to keep this.
            piece.rows.push_back(std::move(row));
            piece.numbers.push_back(r);
        },
        [&told](TableHistories& piece) {
            std::move(piece.rows.begin(), piece.rows.end(), std::back_inserter(told.rows));
            told.numbers.insert(told.numbers.end(), piece.numbers.begin(), piece.numbers.end());
        });
    return told;
}

}  // namespace inventory
