#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/output/csv/csv_writer.h"
#include "report_text_rows.h"

namespace {

// Each field of a line as a spreadsheet splits it on separator: a field that
// begins with a quote runs to the closing one.
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (quoted && c == '"') {
            quoted = false;
        } else if (!quoted && c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (!quoted && c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A piece that a spreadsheet may take for a formula: one that starts, after
// blanks and quotes, with = + - @, at the field's start or after a separator,
// tab or line end inside it.
bool HoldsAFormula(const std::string& field) {
    bool pieceStart = true;
    for (char c : field) {
        if (pieceStart && (c == '=' || c == '+' || c == '-' || c == '@')) return true;
        if (c == ',' || c == ';' || c == '\t' || c == '\r' || c == '\n') {
            pieceStart = true;
        } else if (c != ' ' && c != '"') {
            pieceStart = false;
        }
    }
    return false;
}

}  // namespace

// Any text in every text field, in every CSV form, split on any separator:
// no piece of a cell starts a formula in the bytes written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<inventory::TableRow> rows = RowsHoldingText(text, 1);
    const inventory::CsvFlavour tabbed{inventory::CsvEncoding::Utf8, '\t', '.'};
    for (auto flavour : {inventory::kCommaCsv, inventory::kSemicolonCsv, inventory::kCp1251Csv, tabbed}) {
        std::ostringstream out;
        inventory::WriteCsv(out, rows, flavour);
        const std::string csv = out.str();
        const std::string body = csv.substr(csv.find("\r\n") + 2);
        for (char separator : {',', ';', '\t'}) {
            for (const std::string& field : Fields(body, separator)) {
                if (HoldsAFormula(field)) std::abort();
            }
        }
    }
    return 0;
}
