// Opens the inventory page of many sample computers in headless Chromium and
// prints how soon it is usable and how long each sort and filter change
// takes, beside a plain table of the same rows and an empty page. Prints
// figures; passes or fails nothing.
#include <stdlib.h>

#include <algorithm>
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
#include "inventory/report_parser.h"
#include "inventory/samples/sample_reports.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoads = 3;

// Each step is timed up to a forced layout, since layout is what a large
// table pays for; lines "NAME MILLISECONDS" go into a <pre> for the dump.
constexpr char kTimer[] = R"(
(function () {
  var lines = [];
  document.body.getBoundingClientRect();
  lines.push('usable ' + performance.now());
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
  var free = document.getElementById('filter');
  if (free && document.getElementById('inventory-data')) {
    document.querySelectorAll('th[data-column]').forEach(function (th) {
      timed('sort', function () { th.click(); });
      timed('sort', function () { th.click(); });
    });
    ['x', 'xp', '', 'athlon', '', '192.168.1', '', 'pc0001', ''].forEach(function (text) {
      timed('filter', function () { type(free, text); });
    });
    [['os', 'xp'], ['os', ''], ['memory', '>=512'], ['memory', ''], ['processor', 'celeron'], ['processor', '']]
      .forEach(function (step) {
        var box = document.querySelector('input[data-filter-column="' + step[0] + '"]');
        if (box) timed('filter', function () { type(box, step[1]); });
      });
    document.querySelectorAll('#charts ol').forEach(function (bars) {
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
std::string PlainTable(const inventory::PageModel& model) {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src \">"
        "<title>plain</title></head><body><table><thead><tr>";
    for (const auto& column : model.columns) page += "<th>" + Escaped(column.name) + "</th>";
    page += "</tr></thead><tbody>\n";
    for (std::size_t r = 0; r < model.rowCount; ++r) {
        page += "<tr>";
        for (std::size_t c = 0; c < model.columns.size(); ++c) page += "<td>" + Escaped(model.cell(r, c)) + "</td>";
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
    double usable = 0;
    std::vector<double> sort, filter;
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
    std::ofstream(path, std::ios::binary) << inventory::testing::WithDriver(page, kTimer);
    Figures best;
    for (int load = 0; load < kLoads; ++load) {
        std::string log;
        const std::string dom = inventory::testing::DocumentAfterScripts(path, "", work, log);
        const std::size_t at = dom.find("<pre id=\"timings\">");
        if (at == std::string::npos) {
            throw NoTimings(std::string(name) + ": no timings from Chromium:\n" + log);
        }
        std::istringstream lines(dom.substr(at + 18, dom.find("</pre>", at) - at - 18));
        Figures run;
        std::string group;
        double ms;
        while (lines >> group >> ms) {
            if (group == "usable") run.usable = ms;
            if (group == "sort") run.sort.push_back(ms);
            if (group == "filter") run.filter.push_back(ms);
        }
        if (load == 0 || run.usable < best.usable) best.usable = run.usable;
        best.sort.insert(best.sort.end(), run.sort.begin(), run.sort.end());
        best.filter.insert(best.filter.end(), run.filter.begin(), run.filter.end());
    }
    return best;
}

std::string Spread(std::vector<double> times) {
    if (times.empty()) return "-";
    std::sort(times.begin(), times.end());
    char text[64];
    std::snprintf(text, sizeof text, "%6.1f ms median, %6.1f max (%zu)", times[times.size() / 2], times.back(),
                  times.size());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 10000;
    std::vector<inventory::TableRow> rows;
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

    const std::string page = PageOf(rows);
    Figures empty, plain, full;
    try {
        empty = Measure(PageOf({}), work.path, "empty.html");
        plain = Measure(PlainTable(inventory::PageModelOf(rows)), work.path, "plain.html");
        full = Measure(page, work.path, "page.html");
    } catch (const NoTimings& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    std::printf(
        "headless Chromium, %zu rows, page %.1f MB; usable: best of %d loads, from navigation to the\n"
        "first layout after the scripts; each step up to its layout (painting not included):\n",
        count, page.size() / 1e6, kLoads);
    std::printf("  empty page, usable                 %7.0f ms\n", empty.usable);
    std::printf("  plain table, no script, usable     %7.0f ms\n", plain.usable);
    std::printf("  the page, usable                   %7.0f ms\n", full.usable);
    std::printf("  the page, sort                     %s\n", Spread(full.sort).c_str());
    std::printf("  the page, filter change            %s\n", Spread(full.filter).c_str());
    return 0;
}
