// Opens the inventory page of many sample computers in headless Chromium and
// prints how soon its first rows are drawn and how long each sort and filter
// change takes, beside an empty page, a plain table without script and,
// when given, a baseline page (one an earlier velmora-inventory wrote over
// velmora-inventory-samples reports). Prints figures; passes or fails nothing.
//
//   velmora-inventory-page-bench [ROWS [BASELINE_PAGE]]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "headless_page.h"
#include "inventory/html_writer.h"
#include "inventory/page_model.h"
#include "inventory/report_parser.h"
#include "inventory/samples/sample_reports.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoads = 3;
// A browser lays out every row of a plain table: more than this many take
// minutes, so the plain table stops here.
constexpr std::size_t kPlainRows = 10000;

// Each step is timed up to a forced layout, since layout is what a large
// table pays for; lines "NAME MILLISECONDS" go into a <pre> for the dump.
// Written with the page's names as @Name@.
constexpr char kTimer[] = R"(
(function () {
  var lines = [];
  document.body.getBoundingClientRect();
  lines.push('usable ' + performance.now());
  var table = document.getElementById('@TableId@');
  lines.push('drawn ' + (table ? table.tBodies[0].rows.length : 0));
  if (performance.memory) lines.push('heap ' + performance.memory.usedJSHeapSize / 1e6);
  function timed(group, act) {
    var start = performance.now();
    act();
    document.body.getBoundingClientRect();
    lines.push(group + ' ' + (performance.now() - start));
  }
  function type(box, text) {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }
  var free = document.getElementById('@FilterId@');
  if (free && document.getElementById('@DataId@')) {
    document.querySelectorAll('th[@ColumnAttribute@]').forEach(function (th) {
      var column = th.getAttribute('@ColumnAttribute@');
      timed('first-click:' + column, function () { th.click(); });
      timed('second-click:' + column, function () { th.click(); });
    });
    ['x', 'xp', '', 'athlon', '', '192.168.1', '', 'pc0001', ''].forEach(function (text) {
      timed('filter', function () { type(free, text); });
    });
    [['os', 'xp'], ['os', ''], ['memory', '>=512'], ['memory', ''], ['processor', 'celeron'], ['processor', '']]
      .forEach(function (step) {
        var box = document.querySelector('input[@FilterColumnAttribute@="' + step[0] + '"]');
        if (box) timed('filter', function () { type(box, step[1]); });
      });
    document.querySelectorAll('#@ChartsId@ ol').forEach(function (bars) {
      var bar = bars.querySelector('button');
      if (!bar) return;
      timed('filter', function () { bar.click(); });
      timed('filter', function () { bar.click(); });
    });
  }
  var out = document.createElement('pre');
  out.id = 'timings';
  out.textContent = lines.join('\n');
  document.body.appendChild(out);
})();
)";

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// What a browser spends on a table that is all in the document, with no script.
std::string PlainTable(const std::vector<inventory::TableRow>& rows) {
    std::vector<inventory::PageColumn> columns;
    for (std::size_t c = 0; c < inventory::PageColumnCount(); ++c) columns.push_back(inventory::PageColumnOf(rows, c));
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src \">"
        "<title>plain</title></head><body><table><thead><tr>";
    for (const auto& column : columns) page += "<th>" + Escaped(column.name) + "</th>";
    page += "</tr></thead><tbody>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        page += "<tr>";
        for (const auto& column : columns)
            page += "<td>" + Escaped(std::string(column.texts[column.cells[r]])) + "</td>";
        page += "</tr>\n";
    }
    return page + "</tbody></table></body></html>\n";
}

std::string PageOf(const std::vector<inventory::TableRow>& rows) {
    std::ostringstream out;
    inventory::WriteHtml(out, rows);
    return out.str();
}

struct Figures {
    double megabytes = 0;
    double usable = 0;
    double heap = 0;        // MB of script heap after the first rows, where Chromium tells
    std::size_t drawn = 0;  // rows in the document then
    std::map<std::string, std::vector<double>> firstClick, secondClick;  // by column
    std::vector<double> filter;
};

// Removes the work folder however the run ends.
struct WorkFolder {
    fs::path path;
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct NoTimings : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Figures Measure(const std::string& page, const fs::path& work, const char* name) {
    const fs::path path = work / name;
    std::ofstream(path, std::ios::binary)
        << inventory::testing::WithDriver(page, inventory::testing::WithPageNames(kTimer));
    Figures best;
    best.megabytes = page.size() / 1e6;
    for (int load = 0; load < kLoads; ++load) {
        std::string log;
        const std::string dom = inventory::testing::DocumentAfterScripts(path, "", work, log);
        const std::size_t at = dom.find("<pre id=\"timings\">");
        if (at == std::string::npos) {
            throw NoTimings(std::string(name) + ": no timings from Chromium:\n" + log);
        }
        std::istringstream lines(dom.substr(at + 18, dom.find("</pre>", at) - at - 18));
        std::string group;
        double ms;
        while (lines >> group >> ms) {
            const std::size_t colon = group.find(':');
            const std::string column = colon == std::string::npos ? "" : group.substr(colon + 1);
            if (group == "usable" && (load == 0 || ms < best.usable)) best.usable = ms;
            if (group == "drawn") best.drawn = static_cast<std::size_t>(ms);
            if (group == "heap") best.heap = std::max(best.heap, ms);
            if (group.rfind("first-click:", 0) == 0) best.firstClick[column].push_back(ms);
            if (group.rfind("second-click:", 0) == 0) best.secondClick[column].push_back(ms);
            if (group == "filter") best.filter.push_back(ms);
        }
    }
    return best;
}

std::string Spread(std::vector<double> times) {
    if (times.empty()) return "-";
    std::sort(times.begin(), times.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.0f ms median, %.0f max", times[times.size() / 2], times.back());
    return text;
}

// The slowest column's median, and which.
std::string Slowest(const std::map<std::string, std::vector<double>>& byColumn) {
    std::string slowest;
    double most = -1;
    std::vector<double> all;
    for (const auto& [column, times] : byColumn) {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        all.insert(all.end(), times.begin(), times.end());
        if (sorted[sorted.size() / 2] > most) {
            most = sorted[sorted.size() / 2];
            slowest = column;
        }
    }
    if (all.empty()) return "-";
    char text[96];
    std::snprintf(text, sizeof text, "%s; slowest %s %.0f ms", Spread(all).c_str(), slowest.c_str(), most);
    return text;
}

void PrintRow(const char* what, const std::vector<const Figures*>& figures, std::string (*cell)(const Figures&)) {
    std::printf("  %-24s", what);
    for (const Figures* f : figures) std::printf(" | %-44s", cell(*f).c_str());
    std::printf("\n");
}

std::string Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    std::string baselinePage;
    if (argc > 2) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        baselinePage = text.str();
        if (!in || baselinePage.empty()) {
            std::fprintf(stderr, "velmora-inventory-page-bench: cannot read %s\n", argv[2]);
            return 1;
        }
    }
    std::vector<inventory::TableRow> rows;
    rows.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) {
        auto parsed = inventory::ParseReport(inventory::samples::SampleReport(i));
        inventory::TableRow row;
        row.record = std::get<inventory::ParsedReport>(parsed).record;
        row.record.fileName = inventory::samples::SampleFileName(i);
        row.reports = 1;
        row.firstSeen = row.record.date;
        rows.push_back(std::move(row));
    }
    std::string pattern = (fs::temp_directory_path() / "velmora-page-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const WorkFolder work{pattern};

    // The writer alone, best of kLoads, into memory.
    double writerMs = 0;
    for (int run = 0; run < kLoads; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::string page = PageOf(rows);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (run == 0 || ms < writerMs) writerMs = ms;
    }

    Figures empty, plain, full, baseline;
    try {
        empty = Measure(PageOf({}), work.path, "empty.html");
        const std::vector<inventory::TableRow> plainRows(rows.begin(), rows.begin() + std::min(count, kPlainRows));
        plain = Measure(PlainTable(plainRows), work.path, "plain.html");
        if (!baselinePage.empty()) baseline = Measure(baselinePage, work.path, "baseline.html");
        full = Measure(PageOf(rows), work.path, "page.html");
    } catch (const NoTimings& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    std::printf(
        "headless Chromium, %zu sample computers; first rows: best of %d loads, from navigation to the\n"
        "first layout after the scripts; each step up to its layout (painting not included), every\n"
        "column clicked twice; filter changes: free text, column filters, a bar of each chart\n\n",
        count, kLoads);
    std::printf("  empty page: first layout %.0f ms; plain table of %zu rows, no script: %.0f ms\n", empty.usable,
                std::min(count, kPlainRows), plain.usable);
    std::printf("  the page writer: %.0f ms for the page of %zu rows, into memory\n\n", writerMs, count);
    std::vector<const Figures*> shown;
    std::printf("  %-24s", "");
    if (!baselinePage.empty()) {
        shown.push_back(&baseline);
        std::printf(" | %-44s", "baseline page");
    }
    shown.push_back(&full);
    std::printf(" | %-44s\n", "this page");
    PrintRow("size", shown, [](const Figures& f) { return Number("%.1f MB", f.megabytes); });
    PrintRow("first rows drawn", shown, [](const Figures& f) {
        return Number("%.0f ms", f.usable) + " (" + std::to_string(f.drawn) + " rows in the document)";
    });
    PrintRow("script heap then", shown, [](const Figures& f) { return Number("%.0f MB", f.heap); });
    PrintRow("sort, first click", shown, [](const Figures& f) { return Slowest(f.firstClick); });
    PrintRow("sort, second click", shown, [](const Figures& f) { return Slowest(f.secondClick); });
    PrintRow("filter change", shown, [](const Figures& f) { return Spread(f.filter); });
    return 0;
}
