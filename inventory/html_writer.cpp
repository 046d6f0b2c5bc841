#include "inventory/html_writer.h"

#include "inventory/html_page_assets.h"
#include "inventory/table_columns.h"
#include "inventory/totals.h"

namespace inventory {
namespace {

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

const char* KindName(ColumnKind kind) { return kind == ColumnKind::Number ? "number" : "text"; }

}  // namespace

void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows) {
    const Totals totals = TotalsOf(rows);
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Nothing on the page may reach out: only its own inline style and script run.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">\n"
        "<title>Velmora inventory</title>\n<style>";
    page += kPageStyle;
    page += "</style>\n</head>\n<body>\n<h1>Velmora inventory</h1>\n<p class=\"totals\">";
    page += "Computers: <b id=\"total-computers\">" + std::to_string(totals.computers) + "</b> ";
    page += "Memory, MB: <b id=\"total-memory\">" + totals.memoryMB.Text() + "</b> ";
    page += "Disks, GB: <b id=\"total-disk\">" + GigabytesText(totals.diskGB) + "</b></p>\n";
    page += "<input id=\"filter\" type=\"search\" placeholder=\"Filter rows\" aria-label=\"Filter rows\">\n";
    page += "<table id=\"inventory\">\n<thead><tr>";
    for (const Column& column : kColumns) {
        page += "<th tabindex=\"0\" data-column=\"" + std::string(column.id) + "\" data-kind=\"" +
                KindName(column.kind) + "\">" + Escaped(column.header) + "</th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    out << page;
    for (const TableRow& row : rows) {
        page = row.stale.value_or(false) ? "<tr class=\"stale\">" : "<tr>";
        for (const Column& column : kColumns) {
            page += column.kind == ColumnKind::Number ? "<td class=\"number\">" : "<td>";
            page += Escaped(column.cell(row, '.')) + "</td>";
        }
        page += "</tr>\n";
        out << page;
    }
    page = "</tbody>\n</table>\n<script>";
    page += kPageScript;
    page += "</script>\n</body>\n</html>\n";
    out << page;
}

}  // namespace inventory
