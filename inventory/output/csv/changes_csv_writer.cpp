/*
 * Writes a history of changes as CSV: a header, then one line of six cells for each change.
 * WriteChangesCsv has HistoryOf gather the changes, formats them in chunks on the pool's threads
 * through AppendLine, then sends the chunks to the stream one after another. The changes are
 * stored in batches, and newestFirst lists where each one lies, so its order is the order of the
 * lines.
 */
#include "inventory/output/csv/changes_csv_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "inventory/concurrency/parallel_for.h"
#include "inventory/table/computer_changes.h"

namespace inventory {
namespace {

constexpr std::size_t kChangesInChunk = 4096;

// Figures are the tool's own; texts come from a report.
bool FromReport(ReportField field) { return ColumnOf(field).kind == ColumnKind::Text; }

// One change as a line of the file.
void AppendLine(const HistoryBatch& batch, const HistoryChange& change, CsvFlavour flavour, Language language,
                std::string& line) {
    const char separator = flavour.separator;
    const HistoryReport& after = batch.reports[change.after];
    const ReportField field = change.change.field;
    // The computer's name is the report's own text, so it is guarded against formulas; the date,
    // the field's name and the Yes or No are not.
    AppendCsvCell(std::string(batch.reportTexts[after.computer]), true, flavour, line);
    line += separator;
    AppendCsvCell(std::string(batch.reportTexts[after.date]), false, flavour, line);
    line += separator;
    AppendCsvCell(TextOf(FieldNameText(field), language), false, flavour, line);
    line += separator;
    AppendCsvCell(std::string(batch.values[change.was]), FromReport(field), flavour, line);
    line += separator;
    AppendCsvCell(std::string(batch.values[change.now]), FromReport(field), flavour, line);
    line += separator;
    AppendCsvCell(TextOf(change.change.decrease ? TextId::Yes : TextId::No, language), false, flavour, line);
    line += "\r\n";
}

}  // namespace

void WriteChangesCsv(std::ostream& out, const TableRows& rows, WorkerPool& pool, CsvFlavour flavour,
                     Language language) {
    const FleetHistory history = HistoryOf(rows, pool, CellStyle{flavour.decimalMark, language});
    std::string header = CsvFileStart(flavour);
    for (TextId heading : {TextId::ColumnComputer, TextId::ChangeDate, TextId::ChangeField, TextId::ChangeOld,
                           TextId::ChangeNew, TextId::ChangeDecrease}) {
        if (heading != TextId::ColumnComputer) header += flavour.separator;
        AppendCsvCell(TextOf(heading, language), false, flavour, header);
    }
    out << header << "\r\n";
    // The lines in chunks made on the pool's threads, written in order.
    const std::vector<ChangeAt>& changes = history.newestFirst;
    // Rounded up: 4097 changes give (4097 + 4095) / 4096 = 2 chunks, and no changes give none,
    // which leaves the header alone.
    std::vector<std::string> chunks((changes.size() + kChangesInChunk - 1) / kChangesInChunk);
    // Each task appends to its own chunks[k] and only reads the history, so the tasks need no
    // lock.
    ParallelFor(pool, chunks.size(), [&](std::size_t k) {
        for (std::size_t c = k * kChangesInChunk; c < std::min(changes.size(), (k + 1) * kChangesInChunk); ++c) {
            const HistoryBatch& batch = history.batches[changes[c].batch];
            AppendLine(batch, batch.changes[changes[c].change], flavour, language, chunks[k]);
        }
    });
    for (std::string& chunk : chunks) {
        out << chunk;
        // Gives the chunk's memory back as soon as it is written.
        chunk = std::string();
    }
}

}  // namespace inventory
