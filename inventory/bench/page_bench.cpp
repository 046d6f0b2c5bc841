// Opens the inventory page of a varied fleet in headless Chromium and
// prints how soon its first rows are drawn and how long each sort and filter
// change takes, beside an empty page, a plain table without script and,
// when given, a baseline page (one an earlier velmora-inventory wrote over
// the same fleet, written with --fleet-page); then the history panel and the changes
// view on the page of one computer with a long history, beside, when given,
// a baseline page of the same (one an earlier build wrote with
// --history-page). Prints figures; passes or fails nothing.
//
//   velmora-inventory-page-bench [--history-baseline PAGE] [ROWS [BASELINE_PAGE]]
//   velmora-inventory-page-bench --history-page FILE
//   velmora-inventory-page-bench --fleet-page FILE [ROWS]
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
#include "inventory/output/page/html_writer.h"
#include "inventory/output/page/page_model.h"
#include "long_history.h"
#include "varied_fleet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoads = 3;
// A browser lays out every row of a plain table: more than this many take
// minutes, so the plain table stops here.
constexpr std::size_t kPlainRows = 10000;
constexpr std::size_t kHistoryReports = 100000;

// Put first in the body: the first frame drawn after a row of the table
// came into the document, whenever the page's script put it there, is noted
// for the timer.
constexpr char kFirstFrame[] = R"(
(function () {
  var seen = new MutationObserver(function () {
    /* The page's table, or the plain one. */
    if (!document.querySelector('#@TableId@ tbody tr:not(.@SpacerClass@), table:not([id]) tbody tr')) return;
    seen.disconnect();
    requestAnimationFrame(function () {
      setTimeout(function () { window.velmoraFirstFrame = performance.now(); }, 0);
    });
  });
  seen.observe(document, {childList: true, subtree: true});
})();
)";

// Run once the page has loaded: each step waits until the page is idle (as
// a reader's click finds it), acts, and is timed until the frame after it
// has been drawn. Gives lines "NAME MILLISECONDS". Written with the page's
// names as @Name@.
constexpr char kTimer[] = R"((async function () {
  function frame() {
    return new Promise(function (done) {
      requestAnimationFrame(function () { setTimeout(done, 0); });
    });
  }
  function idle() {
    return new Promise(function (done) { requestIdleCallback(function () { done(); }, {timeout: 60000}); });
  }
  var lines = [];
  async function timed(group, act) {
    await idle();
    var start = performance.now();
    act();
    await frame();
    lines.push(group + ' ' + (performance.now() - start));
  }
  function type(box, text) {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }
  while (window.velmoraFirstFrame === undefined) await frame();
  lines.push('usable ' + window.velmoraFirstFrame);
  var table = document.getElementById('@TableId@');
  lines.push('drawn ' + (table ? table.tBodies[0].rows.length : 0));
  if (performance.memory) lines.push('heap ' + performance.memory.usedJSHeapSize / 1e6);
  await idle();
  lines.push('idle ' + performance.now());
  var free = document.getElementById('@FilterId@');
  if (free && document.getElementById('@DataId@')) {
    var headers = document.querySelectorAll('th[@ColumnAttribute@]');
    for (var h = 0; h < headers.length; ++h) {
      var th = headers[h], column = th.getAttribute('@ColumnAttribute@');
      await timed('first-click:' + column, function () { th.click(); });
      await timed('second-click:' + column, function () { th.click(); });
    }
    var texts = ['x', 'xp', '', 'athlon', '', '10.1', '', 'buh-0001', '', '2025-03', ''];
    for (var t = 0; t < texts.length; ++t) await timed('filter', function () { type(free, texts[t]); });
    var steps = [['os', 'xp'], ['os', ''], ['memory', '>=512'], ['memory', ''], ['processor', 'celeron'],
                 ['processor', '']];
    for (var s = 0; s < steps.length; ++s) {
      var box = document.querySelector('input[@FilterColumnAttribute@="' + steps[s][0] + '"]');
      if (box) await timed('filter', function () { type(box, steps[s][1]); });
    }
    var charts = document.querySelectorAll('#@ChartsId@ ol');
    for (var c = 0; c < charts.length; ++c) {
      var bar = charts[c].querySelector('button');
      if (!bar) continue;
      await timed('filter', function () { bar.click(); });
      await timed('filter', function () { bar.click(); });
    }
  }
  return lines.join('\n');
})())";

// The same, on the page of one computer with a long history and one with a
// short one: each computer's history opened, scrolled to its end and closed,
// then the changes view opened, filtered and closed. Besides the times,
// gives "rows:STEP N", the rows in the panel or the changes view after it.
constexpr char kHistoryTimer[] = R"((async function () {
  function frame() {
    return new Promise(function (done) {
      requestAnimationFrame(function () { setTimeout(done, 0); });
    });
  }
  function idle() {
    return new Promise(function (done) { requestIdleCallback(function () { done(); }, {timeout: 60000}); });
  }
  var lines = [];
  async function timed(group, act) {
    await idle();
    var start = performance.now();
    act();
    await frame();
    lines.push(group + ' ' + (performance.now() - start));
  }
  function type(box, text) {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }
  function computer(name) {
    var cells = document.querySelectorAll('#@TableId@ td.@ComputerClass@');
    for (var i = 0; i < cells.length; ++i) if (cells[i].textContent === name) return cells[i];
    return null;
  }
  /* What scrolls the lines: the box they are in, or the panel itself. */
  function scroller(lines) {
    for (var at = lines.parentElement; at; at = at.parentElement) {
      if (at.scrollHeight > at.clientHeight + 1) return at;
    }
    return document.scrollingElement;
  }
  function rows(body) { return body.querySelectorAll('tr:not(.@SpacerClass@)').length; }
  while (window.velmoraFirstFrame === undefined) await frame();
  lines.push('usable ' + window.velmoraFirstFrame);
  var panel = document.getElementById('@HistoryId@'), panelLines = panel.querySelector('tbody');
  var names = ['PC-SHORT', 'PC-LONG'];
  for (var n = 0; n < names.length; ++n) {
    var cell = computer(names[n]);
    await timed('open:' + names[n], function () { cell.click(); });
    lines.push('rows:open:' + names[n] + ' ' + rows(panelLines));
    var box = scroller(panelLines);
    await timed('scroll:' + names[n], function () { box.scrollTop = box.scrollHeight; });
    lines.push('rows:scroll:' + names[n] + ' ' + rows(panelLines));
    await timed('close:' + names[n], function () { document.getElementById('@HistoryCloseId@').click(); });
  }
  var view = document.getElementById('@ChangesId@'), changeLines = document.getElementById('@ChangesTableId@').tBodies[0];
  await timed('changes-open', function () { view.querySelector('summary').click(); });
  lines.push('rows:changes-open ' + rows(changeLines));
  var filter = document.getElementById('@ChangesFilterId@');
  var texts = ['1', '10.1', '10.1.134', '', 'memory', '2026-02-15 13:07', '', 'x', ''];
  for (var t = 0; t < texts.length; ++t) {
    await timed('changes-filter', function () { type(filter, texts[t]); });
    lines.push('rows:changes-filter ' + rows(changeLines));
  }
  var decreases = document.getElementById('@ChangesDecreasesId@');
  await timed('changes-filter', function () { decreases.click(); });
  await timed('changes-filter', function () { decreases.click(); });
  var changesBox = scroller(changeLines);
  await timed('changes-scroll', function () { changesBox.scrollTop = changesBox.scrollHeight; });
  lines.push('rows:changes-scroll ' + rows(changeLines));
  await timed('changes-close', function () { view.querySelector('summary').click(); });
  return lines.join('\n');
})())";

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
    inventory::WorkerPool pool(1);
    std::vector<inventory::PageColumn> columns;
    for (std::size_t c = 0; c < inventory::PageColumnCount(); ++c)
        columns.push_back(inventory::PageColumnOf(inventory::HeldRows(rows), c, inventory::Language::English, pool));
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src \">"
        "<title>plain</title></head><body><table><thead><tr>";
    for (const auto& column : columns) page += "<th>" + Escaped(column.name) + "</th>";
    page += "</tr></thead><tbody>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        page += "<tr>";
        for (const auto& column : columns)
            page += "<td>" + Escaped(std::string(column.texts[column.cells[r]].view())) + "</td>";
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
    double idle = 0;        // when the page first fell idle, its work after the first rows done
    double heap = 0;        // MB of script heap after the first rows, where Chromium tells
    std::size_t drawn = 0;  // rows in the document then
    std::map<std::string, std::vector<double>> firstClick, secondClick;  // by column
    std::vector<double> filter;
    std::map<std::string, std::vector<double>> steps;  // of the history's timer, by name
    std::map<std::string, std::size_t> rowsAfter;      // the most rows drawn after each of its steps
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

Figures Measure(const std::string& page, const fs::path& work, const char* name, const char* timer = kTimer) {
    const fs::path path = work / name;
    std::ofstream(path, std::ios::binary)
        << inventory::testing::WithScriptFirst(page, inventory::testing::WithPageNames(kFirstFrame));
    Figures best;
    best.megabytes = page.size() / 1e6;
    for (int load = 0; load < kLoads; ++load) {
        std::string log;
        const std::string timings =
            inventory::testing::EvaluatedInPage(path, inventory::testing::WithPageNames(timer), work, log);
        if (timings.empty()) throw NoTimings(std::string(name) + ": no timings from Chromium:\n" + log);
        std::istringstream lines(timings);
        std::string group;
        double ms;
        while (lines >> group >> ms) {
            const std::size_t colon = group.find(':');
            const std::string column = colon == std::string::npos ? "" : group.substr(colon + 1);
            if (group == "usable" && (load == 0 || ms < best.usable)) best.usable = ms;
            if (group == "drawn") best.drawn = static_cast<std::size_t>(ms);
            if (group == "idle" && (load == 0 || ms < best.idle)) best.idle = ms;
            if (group == "heap") best.heap = std::max(best.heap, ms);
            if (group.rfind("first-click:", 0) == 0) best.firstClick[column].push_back(ms);
            if (group.rfind("second-click:", 0) == 0) best.secondClick[column].push_back(ms);
            if (group == "filter") best.filter.push_back(ms);
            if (group.rfind("rows:", 0) == 0) {
                std::size_t& most = best.rowsAfter[group.substr(5)];
                most = std::max(most, static_cast<std::size_t>(ms));
            } else {
                best.steps[group].push_back(ms);
            }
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

// The two computers of the history's timer: one of kHistoryReports distinct
// reports in a hundred folders, one of three.
std::string HistoryPage() {
    return PageOf({inventory::testing::RowOfHistory(inventory::testing::LongHistory("PC-LONG", kHistoryReports)),
                   inventory::testing::RowOfHistory(inventory::testing::LongHistory("PC-SHORT", 3))});
}

bool ReadPage(const char* path, std::string& page) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    page = text.str();
    if (in && !page.empty()) return true;
    std::fprintf(stderr, "velmora-inventory-page-bench: cannot read %s\n", path);
    return false;
}

// A step's times and the most rows drawn after it.
std::string StepOf(const Figures& f, const std::string& step) {
    const auto times = f.steps.find(step);
    const auto rows = f.rowsAfter.find(step);
    return Spread(times == f.steps.end() ? std::vector<double>() : times->second) +
           (rows == f.rowsAfter.end() ? "" : "; " + std::to_string(rows->second) + " rows");
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--fleet-page") {
        std::ofstream out(argv[2], std::ios::binary);
        out << PageOf(inventory::bench::VariedFleet(1).Rows(argc == 4 ? std::stoul(argv[3]) : 100000));
        if (!out.flush()) {
            std::fprintf(stderr, "velmora-inventory-page-bench: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--history-page") {
        std::ofstream out(argv[2], std::ios::binary);
        out << HistoryPage();
        if (!out.flush()) {
            std::fprintf(stderr, "velmora-inventory-page-bench: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::string historyBaselinePage;
    if (argc > 2 && std::string(argv[1]) == "--history-baseline") {
        if (!ReadPage(argv[2], historyBaselinePage)) return 1;
        argc -= 2;
        argv += 2;
    }
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    std::string baselinePage;
    if (argc > 2 && !ReadPage(argv[2], baselinePage)) return 1;
    const std::vector<inventory::TableRow> rows = inventory::bench::VariedFleet(1).Rows(count);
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

    Figures empty, plain, full, baseline, history, historyBaseline;
    try {
        empty = Measure(PageOf({}), work.path, "empty.html");
        const std::vector<inventory::TableRow> plainRows(rows.begin(), rows.begin() + std::min(count, kPlainRows));
        plain = Measure(PlainTable(plainRows), work.path, "plain.html");
        if (!baselinePage.empty()) baseline = Measure(baselinePage, work.path, "baseline.html");
        full = Measure(PageOf(rows), work.path, "page.html");
        if (!historyBaselinePage.empty()) {
            historyBaseline = Measure(historyBaselinePage, work.path, "history-baseline.html", kHistoryTimer);
        }
        history = Measure(HistoryPage(), work.path, "history.html", kHistoryTimer);
    } catch (const NoTimings& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    std::printf(
        "headless Chromium, a varied fleet of %zu computers; first rows: best of %d loads, from navigation to the\n"
        "first frame drawn after the page's script; each step from an idle page until the frame after\n"
        "it is drawn, every column clicked twice; filter changes: free text, column filters, a bar of\n"
        "each chart\n\n",
        count, kLoads);
    std::printf("  empty page: first frame %.0f ms; plain table of %zu rows, no script: %.0f ms\n", empty.usable,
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
    PrintRow("idle from", shown, [](const Figures& f) { return Number("%.0f ms", f.idle); });
    PrintRow("script heap then", shown, [](const Figures& f) { return Number("%.0f MB", f.heap); });
    PrintRow("sort, first click", shown, [](const Figures& f) { return Slowest(f.firstClick); });
    PrintRow("sort, second click", shown, [](const Figures& f) { return Slowest(f.secondClick); });
    PrintRow("filter change", shown, [](const Figures& f) { return Spread(f.filter); });

    std::printf(
        "\none computer of %zu distinct reports in 100 folders (PC-LONG) and one of 3 (PC-SHORT); each\n"
        "history opened, scrolled to its end and closed, then the changes view opened, filtered (text,\n"
        "decreases), scrolled to its end and closed; rows: the most in the panel or view after the step\n\n",
        kHistoryReports);
    shown.clear();
    std::printf("  %-24s", "");
    if (!historyBaselinePage.empty()) {
        shown.push_back(&historyBaseline);
        std::printf(" | %-44s", "baseline page");
    }
    shown.push_back(&history);
    std::printf(" | %-44s\n", "this page");
    PrintRow("size", shown, [](const Figures& f) { return Number("%.1f MB", f.megabytes); });
    PrintRow("first rows drawn", shown, [](const Figures& f) { return Number("%.0f ms", f.usable); });
    const struct {
        const char* what;
        const char* step;
    } steps[] = {
        {"PC-SHORT: open", "open:PC-SHORT"},       {"PC-SHORT: to its end", "scroll:PC-SHORT"},
        {"PC-SHORT: close", "close:PC-SHORT"},     {"PC-LONG: open", "open:PC-LONG"},
        {"PC-LONG: to its end", "scroll:PC-LONG"}, {"PC-LONG: close", "close:PC-LONG"},
        {"changes: open", "changes-open"},         {"changes: filter", "changes-filter"},
        {"changes: to the end", "changes-scroll"}, {"changes: close", "changes-close"},
    };
    for (const auto& step : steps) {
        std::printf("  %-24s", step.what);
        for (const Figures* f : shown) std::printf(" | %-44s", StepOf(*f, step.step).c_str());
        std::printf("\n");
    }
    return 0;
}
