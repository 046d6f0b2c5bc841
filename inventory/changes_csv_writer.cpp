/*
 * Writes a list of changes as CSV text, a heading line and then one line per change. Each cell is
 * appended to one string through AppendCsvCell, and the string goes to the stream in large pieces.
 * The flavour decides the start of the file, the separator and the decimal mark, and the language
 * decides the headings, field names and yes or no.
 */
#include "inventory/changes_csv_writer.h"

namespace inventory {
namespace {

// Figures are the tool's own; every other value comes from a report.
bool FromReport(ChangeField field) {
    return field != ChangeField::Memory && field != ChangeField::Disk && field != ChangeField::Clock;
}

}  // namespace

void WriteChangesCsv(std::ostream& out, const std::vector<ChangeRow>& changes, CsvFlavour flavour, Language language) {
    const char separator = CsvSeparator(flavour);
    // A decimal point goes with the UTF-8 flavour, a decimal comma with any other.
    const CellStyle style{flavour == CsvFlavour::Utf8 ? '.' : ',', language};
    std::string line = CsvFileStart(flavour);
    for (TextId heading : {TextId::ColumnComputer, TextId::ChangeDate, TextId::ChangeField, TextId::ChangeOld,
                           TextId::ChangeNew, TextId::ChangeDecrease}) {
        if (heading != TextId::ColumnComputer) line += separator;
        AppendCsvCell(TextOf(heading, language), false, flavour, line);
    }
    line += "\r\n";
    for (const ChangeRow& change : changes) {
        const ChangeField field = change.change.field;
        AppendCsvCell(change.after->computer, true, flavour, line);
        line += separator;
        // A report without a date leaves the cell empty but keeps its separator, so the columns
        // stay in place.
        AppendCsvCell(change.after->date ? change.after->date->IsoText() : std::string(), false, flavour, line);
        line += separator;
        AppendCsvCell(TextOf(FieldNameText(field), language), false, flavour, line);
        line += separator;
        AppendCsvCell(FieldValue(*change.before, field, style), FromReport(field), flavour, line);
        line += separator;
        AppendCsvCell(FieldValue(*change.after, field, style), FromReport(field), flavour, line);
        line += separator;
        AppendCsvCell(TextOf(change.change.decrease ? TextId::Yes : TextId::No, language), false, flavour, line);
        line += "\r\n";
        // Checked only after a whole line, so the string may pass 64 KiB by one line. Clearing it
        // before going on keeps text from being written twice.
        if (line.size() >= 64 * 1024) {
            out << line;
            line.clear();
        }
    }
    out << line;
}

}  // namespace inventory
