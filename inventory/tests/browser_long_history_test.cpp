// The history panel and the changes view of a computer with 100,000 distinct
// reports, run in headless Chromium: each draws a screenful of its lines at
// most, and the others as they are scrolled to.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "headless_page.h"
#include "inventory/output/page/html_writer.h"
#include "inventory/output/page/page_names.h"
#include "long_history.h"
#include "temp_folder.h"

namespace {

namespace names = inventory::page;

// Acts out the fragment's entries in order: open=NAME clicks the computer
// cell NAME, history=end or history=middle scrolls the panel's lines there,
// close clicks the panel's close button, changes opens the changes view,
// changes-filter=TEXT types into its filter, decreases ticks "decreases
// only", changes-scroll=end scrolls its lines to their end.
constexpr char kDriver[] = R"(
(function () {
  function computer(name) {
    var found = null;
    document.querySelectorAll('#@TableId@ td.@ComputerClass@').forEach(function (cell) {
      if (cell.textContent === name) found = cell;
    });
    return found;
  }
  /* The nearest box that scrolls the lines, whichever it is. */
  function scroll(lines, where) {
    var box = lines.parentElement;
    while (box && box.scrollHeight <= box.clientHeight + 1) box = box.parentElement;
    if (!box) return;
    box.scrollTop = where === 'end' ? box.scrollHeight : box.scrollHeight / 2;
    /* Handled at once, not at the next frame, which the dump may come before. */
    box.dispatchEvent(new Event('scroll'));
  }
  var panelLines = document.querySelector('#@HistoryId@ tbody');
  var changeLines = document.getElementById('@ChangesTableId@').tBodies[0];
  new URLSearchParams(location.hash.slice(1)).forEach(function (value, name) {
    if (name === 'open') computer(value).click();
    if (name === 'history') scroll(panelLines, value);
    if (name === 'close') document.getElementById('@HistoryCloseId@').click();
    if (name === 'changes') document.querySelector('#@ChangesId@ summary').click();
    if (name === 'changes-filter') {
      var box = document.getElementById('@ChangesFilterId@');
      box.value = value;
      box.dispatchEvent(new Event('input'));
    }
    if (name === 'decreases') document.getElementById('@ChangesDecreasesId@').click();
    if (name === 'changes-scroll') scroll(changeLines, value);
  });
})();
)";

constexpr std::size_t kReports = 100000;
// The window is 800 pixels high and a line of the page's 14-pixel text is
// taller than 14: a screenful is fewer lines than this, twice over.
constexpr std::size_t kMostLines = 2 * 800 / 14;

std::string Between(const std::string& text, const std::string& open, const std::string& close, std::size_t from = 0) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) return std::string();
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// Each line of the table body after open, its cells joined by " | ", a "*"
// after a cell marked changed and " (decrease)" after a line marked; the
// spacers that stand for the lines out of sight left out.
std::vector<std::string> LinesOf(const std::string& dom, const std::string& open) {
    const std::string body = Between(dom, "<tbody>", "</tbody>", dom.find(open));
    std::vector<std::string> lines;
    for (std::size_t at = body.find("<tr"); at != std::string::npos; at = body.find("<tr", at + 1)) {
        const std::size_t end = body.find("</tr>", at);
        const std::string tag = body.substr(at, body.find('>', at) - at);
        if (tag.find(names::kSpacerClass) != std::string::npos) continue;
        std::string line;
        for (std::size_t cell = body.find("<td", at); cell < end; cell = body.find("<td", cell + 1)) {
            if (!line.empty()) line += " | ";
            line += Between(body, ">", "</td>", cell);
            const std::string tag = body.substr(cell, body.find('>', cell) - cell);
            if (tag.find(names::kChangedClass) != std::string::npos) line += "*";
        }
        lines.push_back(line + (tag.find(names::kDecreaseClass) != std::string::npos ? " (decrease)" : ""));
    }
    return lines;
}

class InventoryLongHistoryBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<inventory::ReportRecord> reports = inventory::testing::LongHistory("PC-LONG", kReports);
        // A value from the share is text, whatever it holds.
        reports[2].processor = "Intel\x1b<b>x</b>";
        std::ostringstream page;
        inventory::WriteHtml(page, {inventory::testing::RowOfHistory(std::move(reports))});
        std::ofstream(temp_.path() / "page.html", std::ios::binary)
            << inventory::testing::WithDriver(page.str(), inventory::testing::WithPageNames(kDriver));
    }

    // The document after the actions in fragment.
    std::string After(const std::string& fragment) {
        std::string log;
        const std::string dom =
            inventory::testing::DocumentAfterScripts(temp_.path() / "page.html", fragment, temp_.path(), log, true);
        if (dom.find("<tbody>") == std::string::npos) ADD_FAILURE() << "no page from Chromium:\n" << log;
        return dom;
    }

    static bool PanelOpen(const std::string& dom) {
        return Between(dom, "<dialog", ">").find(" open") != std::string::npos;
    }
    static std::vector<std::string> PanelLines(const std::string& dom) { return LinesOf(dom, "<dialog"); }
    static std::vector<std::string> ChangeLines(const std::string& dom) {
        return LinesOf(dom, "<table id=\"changes-table\"");
    }
    static std::string ChangesTotal(const std::string& dom) {
        return Between(dom, "<span id=\"changes-total\">", "</span>");
    }

    inventory::testing::TempFolder temp_;
};

TEST_F(InventoryLongHistoryBrowser, TheHistoryDrawsAScreenfulAndTheRestAsItIsScrolledTo) {
    const std::string opened = After("open=PC-LONG");
    ASSERT_TRUE(PanelOpen(opened));
    EXPECT_EQ(Between(opened, "<h2 id=\"history-title\">", "</h2>"), "History of PC-LONG");
    const std::vector<std::string> first = PanelLines(opened);
    ASSERT_GE(first.size(), 4u);
    EXPECT_LE(first.size(), kMostLines);
    const std::string marked = std::string("<span class=\"") + names::kControlClass + "\">\\x1B</span>";
    // Each report's memory, disk, clock, processor, system, address and name.
    const std::string same = " | Microsoft Windows XP | ";
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 4),
              (std::vector<std::string>{
                  "2026-01-01 00:00:00 | f000/PC-LONG_000000.txt | 512 MB | 8.1 GB | (none) | Intel Pentium 4" + same +
                      "10.0.0.0 | PC-LONG",
                  "2026-01-01 00:01:00 | f000/PC-LONG_000001.txt | 512 MB | 8.1 GB | (none) | Intel Pentium 4" + same +
                      "10.0.0.1* | PC-LONG",
                  "2026-01-01 00:02:00 | f000/PC-LONG_000002.txt | 512 MB | 8.1 GB | (none) | Intel" + marked +
                      "&lt;b&gt;x&lt;/b&gt;*" + same + "10.0.0.2* | PC-LONG",
                  "2026-01-01 00:03:00 | f000/PC-LONG_000003.txt | 256 MB* | 8.1 GB | (none) | Intel Pentium 4*" +
                      same + "10.0.0.3* | PC-LONG (decrease)",
              }));

    // 99,999 minutes after the first: 69 days (to 11 March) and 10:39.
    const std::vector<std::string> end = PanelLines(After("open=PC-LONG&history=end"));
    ASSERT_FALSE(end.empty());
    EXPECT_LE(end.size(), kMostLines);
    EXPECT_EQ(end.back(),
              "2026-03-11 10:39:00 | f099/PC-LONG_099999.txt | 256 MB* | 8.1 GB | (none) | Intel Pentium 4" + same +
                  "10.1.134.159* | PC-LONG (decrease)");
    EXPECT_NE(end.front(), first.front());

    // Report 50,000: 34 days and 17:20 after the first, 10.0.195.80.
    const std::vector<std::string> middle = PanelLines(After("open=PC-LONG&history=middle"));
    EXPECT_LE(middle.size(), kMostLines);
    EXPECT_NE(std::find(middle.begin(), middle.end(),
                        "2026-02-04 17:20:00 | f050/PC-LONG_050000.txt | 512 MB* | 8.1 GB | (none) | Intel Pentium 4" +
                            same + "10.0.195.80* | PC-LONG"),
              middle.end());

    const std::string closed = After("open=PC-LONG&history=end&close");
    EXPECT_FALSE(PanelOpen(closed));
    EXPECT_LE(PanelLines(closed).size(), kMostLines);
}

// 99,999 changes of address and 49,999 of memory (into report k where k % 4
// is 3 or 0), two of the processor; the newest first.
TEST_F(InventoryLongHistoryBrowser, TheChangesViewDrawsAScreenfulWhateverItsFilterLetsThrough) {
    const std::string opened = After("changes");
    EXPECT_EQ(ChangesTotal(opened), "150,000 · memory went down on 1 computer");
    const std::vector<std::string> newest = ChangeLines(opened);
    ASSERT_GE(newest.size(), 2u);
    EXPECT_LE(newest.size(), kMostLines);
    EXPECT_EQ(std::vector<std::string>(newest.begin(), newest.begin() + 2),
              (std::vector<std::string>{
                  "PC-LONG | 2026-03-11 10:39:00 | memory | 512 MB | 256 MB | yes (decrease)",
                  "PC-LONG | 2026-03-11 10:39:00 | ip | 10.1.134.158 | 10.1.134.159 | no",
              }));
    const std::vector<std::string> oldest = ChangeLines(After("changes&changes-scroll=end"));
    ASSERT_FALSE(oldest.empty());
    EXPECT_LE(oldest.size(), kMostLines);
    EXPECT_EQ(oldest.back(), "PC-LONG | 2026-01-01 00:01:00 | ip | 10.0.0.0 | 10.0.0.1 | no");

    const struct {
        const char* fragment;
        const char* total;
    } many[] = {
        {"changes&changes-filter=MEMORY", "49,999 of 150,000 · memory went down on 1 computer"},
        {"changes&decreases", "25,000 of 150,000 · memory went down on 1 computer"},
        {"changes&changes-filter=10.1.134.15", "12 of 150,000 · memory went down on 0 computers"},
    };
    for (const auto& c : many) {
        const std::string dom = After(c.fragment);
        EXPECT_EQ(ChangesTotal(dom), c.total) << c.fragment;
        EXPECT_FALSE(ChangeLines(dom).empty()) << c.fragment;
        EXPECT_LE(ChangeLines(dom).size(), kMostLines) << c.fragment;
    }
    // 15 February 13:07 is 65,587 minutes after the first report.
    const std::string one = After("changes&changes-filter=2026-02-15 13:07");
    EXPECT_EQ(ChangesTotal(one), "2 of 150,000 · memory went down on 1 computer");
    EXPECT_EQ(ChangeLines(one), (std::vector<std::string>{
                                    "PC-LONG | 2026-02-15 13:07:00 | memory | 512 MB | 256 MB | yes (decrease)",
                                    "PC-LONG | 2026-02-15 13:07:00 | ip | 10.1.0.50 | 10.1.0.51 | no",
                                }));
    EXPECT_EQ(ChangesTotal(After("changes&changes-filter=nothing like it")),
              "0 of 150,000 · memory went down on 0 computers");
}

}  // namespace
