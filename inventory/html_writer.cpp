/*
 * Writes the inventory page from a PageModel: a head with the content policy and style, the
 * totals, an empty table with headings and filter boxes, the data as JSON, and last the script
 * that fills the table. One string, page, gathers the text and is passed along; WriteData empties
 * it into the stream whenever it has grown large, and WriteHtmlPage sends what remains. Element
 * ids, data attributes and JSON keys are the ones the script looks up.
 */
#include "inventory/html_writer.h"

#include "inventory/html_page_script.h"
#include "inventory/html_page_style.h"
#include "inventory/json_text.h"
#include "inventory/page_charts.h"
#include "inventory/sha256.h"

namespace inventory {
namespace {

// Works one character at a time, so an ampersand it adds is not escaped again: a<b&c becomes
// a&lt;b&amp;c. Quotes are covered because values also go inside attributes.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The script tests for the word number, which makes a column sort and compare by figures. Text
// leaves the switch for the return below.
const char* KindName(CellKind kind) {
    switch (kind) {
        case CellKind::Number: return "number";
        case CellKind::Date: return "date";
        case CellKind::Flag: return "flag";
        case CellKind::Text: break;
    }
    return "text";
}

// A browser compares this with the hash of the exact text between the tags. It is made from the
// constant for each page, so an edited style or script needs no hash updated by hand.
std::string HashSource(const char* text) {
    const auto digest = Sha256(text);
    return "'sha256-" + Base64(digest.data(), digest.size()) + "'";
}

// rowBars holds one bar index per row, in row order: bars a and b with 0, 1, 0 put the first and
// third rows under a.
void AppendChart(std::string& page, const PageChart& chart) {
    page += "{\"title\":";
    AppendJsonString(page, chart.title);
    page += ",\"bars\":[";
    for (const std::string& bar : chart.bars) {
        // Finds the first element by address, which works only while the loop variable is a
        // reference.
        if (&bar != &chart.bars.front()) page += ',';
        AppendJsonString(page, bar);
    }
    page += "],\"rows\":[";
    for (std::size_t i = 0; i < chart.rowBars.size(); ++i) {
        if (i > 0) page += ',';
        page += std::to_string(chart.rowBars[i]);
    }
    page += "]}";
}

// The page goes out in pieces of about this many bytes, so that only one
// piece of its text is held at a time.
constexpr std::size_t kPieceBytes = 64 * 1024;

// Called after whole rows or charts, so a piece may run over the limit by one of them.
void PutPiece(std::ostream& out, std::string& page) {
    if (page.size() < kPieceBytes) return;
    out << page;
    page.clear();
}

void WriteData(std::ostream& out, std::string& page, const PageModel& model) {
    const std::vector<PageChart> charts = ChartsOf(model);
    page += "{\"columns\":[";
    for (const PageColumn& column : model.columns) {
        if (&column != &model.columns.front()) page += ',';
        page += "{\"id\":";
        AppendJsonString(page, column.id);
        page += ",\"name\":";
        AppendJsonString(page, column.name);
        page += ",\"kind\":\"";
        page += KindName(column.kind);
        page += "\"}";
    }
    page += "],\n\"rows\":[";
    // Figures go out as strings too; the script converts them and takes an empty one as no figure.
    for (std::size_t r = 0; r < model.rowCount; ++r) {
        if (r > 0) page += ",\n";
        page += '[';
        for (std::size_t c = 0; c < model.columns.size(); ++c) {
            if (c > 0) page += ',';
            AppendJsonString(page, model.cell(r, c));
        }
        page += ']';
        PutPiece(out, page);
    }
    page += "],\n";
    // Without this key the script marks no row as stale. The flags are the numbers 1 and 0, since
    // a string "0" would count as true there.
    if (model.marksStale) {
        page += "\"stale\":[";
        for (std::size_t r = 0; r < model.rowCount; ++r) {
            if (r > 0) page += ',';
            page += model.stale(r) ? '1' : '0';
            PutPiece(out, page);
        }
        page += "],\n";
    }
    page += "\"charts\":[";
    for (const PageChart& chart : charts) {
        if (&chart != &charts.front()) page += ",\n";
        AppendChart(page, chart);
        PutPiece(out, page);
    }
    page += "]}";
}

}  // namespace

void WriteHtmlPage(std::ostream& out, const PageModel& model) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Nothing on the page may reach out, and only its own style and script run.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src " +
        HashSource(kPageStyle) + "; script-src " + HashSource(kPageScript) +
        "; base-uri 'none'; form-action 'none'\">\n"
        "<title>Velmora inventory</title>\n<style>";
    // Nothing may be added between the tag and the text, not even a line break, or the hash in the
    // policy would no longer match.
    page += kPageStyle;
    page += "</style>\n</head>\n<body>\n<h1>Velmora inventory</h1>\n<p class=\"totals\">";
    page += "Computers: <b id=\"total-computers\">" + std::to_string(model.totals.computers) + "</b> ";
    page += "Memory, MB: <b id=\"total-memory\">" + model.totals.memoryMB.Text() + "</b> ";
    page += "Disks, GB: <b id=\"total-disk\">" + GigabytesText(model.totals.diskGB) + "</b>";
    if (model.marksStale) {
        std::size_t stale = 0;
        for (std::size_t r = 0; r < model.rowCount; ++r) stale += model.stale(r);
        page += " Stale: <b id=\"total-stale\">" + std::to_string(stale) + "</b>";
    }
    page += "</p>\n<div id=\"charts\"></div>\n<p class=\"controls\">";
    page += "<input id=\"filter\" type=\"search\" placeholder=\"Filter rows\" aria-label=\"Filter rows\">";
    page += "<button id=\"clear-filters\" type=\"button\" hidden>Clear all filters</button></p>\n";
    page += "<noscript><p>The table is drawn by the page's script, which this browser does not run.</p></noscript>\n";
    page += "<table id=\"inventory\">\n<thead><tr>";
    for (const PageColumn& column : model.columns) {
        page += "<th tabindex=\"0\" data-column=\"" + Escaped(column.id) + "\" data-kind=\"" + KindName(column.kind) +
                "\">" + Escaped(column.name) + "</th>";
    }
    page += "</tr>\n<tr class=\"column-filters\">";
    for (const PageColumn& column : model.columns) {
        page += "<td><input type=\"search\" data-filter-column=\"" + Escaped(column.id) + "\" aria-label=\"Filter " +
                Escaped(column.name) + "\"" + (column.kind == CellKind::Number ? " placeholder=\"&gt; &lt; =\"" : "") +
                "></td>";
    }
    page += "</tr></thead>\n<tbody>\n</tbody>\n</table>\n";
    // The type makes this a data block that the browser does not run. It must come before the
    // script, which reads it at once. Entities are not decoded here, so values are JSON-escaped
    // and do not go through Escaped.
    page += "<script type=\"application/json\" id=\"inventory-data\">";
    WriteData(out, page, model);
    page += "</script>\n<script>";
    page += kPageScript;
    page += "</script>\n</body>\n</html>\n";
    out << page;
}

void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows) { WriteHtmlPage(out, PageModelOf(rows)); }

}  // namespace inventory
