// A computer's history panel, the changes view and the page in Russian, run
// in headless Chromium.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "headless_page.h"
#include "inventory/output/page/html_writer.h"
#include "temp_folder.h"

namespace {

using inventory::ReportRecord;

// Acts out the fragment's entries in order: open=NAME clicks the computer
// cell NAME, changes-open=NAME the first such cell of the changes view,
// enter=NAME presses Enter on it, esc presses Escape in the panel,
// close clicks its close button, changes=TEXT types into the changes' filter,
// decreases ticks "decreases only".
constexpr char kDriver[] = R"(
(function () {
  function computer(name) {
    var found = null;
    document.querySelectorAll('#inventory td.computer').forEach(function (cell) {
      if (cell.textContent === name) found = cell;
    });
    return found;
  }
  function key(target, name) {
    target.dispatchEvent(new KeyboardEvent('keydown', {key: name, bubbles: true, cancelable: true}));
  }
  new URLSearchParams(location.hash.slice(1)).forEach(function (value, name) {
    if (name === 'open') computer(value).click();
    if (name === 'changes-open') {
      document.querySelectorAll('#changes-table td.computer').forEach(function (cell) {
        if (cell.textContent === value && !document.getElementById('history').open) cell.click();
      });
    }
    if (name === 'enter') key(computer(value), 'Enter');
    if (name === 'esc') key(document.getElementById('history'), 'Escape');
    if (name === 'close') document.getElementById('history-close').click();
    if (name === 'changes') {
      var box = document.getElementById('changes-filter');
      box.value = value;
      box.dispatchEvent(new Event('input'));
    }
    if (name === 'decreases') document.getElementById('changes-decreases').click();
  });
  document.body.dataset.focused = document.activeElement ? document.activeElement.textContent : '';
})();
)";

ReportRecord Report(const char* name, int month, std::uint64_t memoryMB, const char* file) {
    ReportRecord r;
    r.computer = name;
    r.date = inventory::ReportDate{2026, static_cast<std::int8_t>(month), 1, 0, 0, 0, false};
    r.system = "Microsoft Windows XP";
    r.processor = "Intel Pentium 4";
    r.memoryMB = memoryMB;
    r.diskGB = inventory::DecimalNumber{8, 1};
    r.fileName = file;
    return r;
}

inventory::TableRow RowOf(std::vector<ReportRecord> reports) {
    inventory::TableRow row;
    row.record = reports.back();
    row.reports = reports.size();
    if (reports.size() > 1) {
        row.previous = std::make_shared<const ReportRecord>(reports[reports.size() - 2]);
        row.history = std::make_shared<const std::vector<ReportRecord>>(std::move(reports));
    }
    return row;
}

std::string Between(const std::string& text, const std::string& open, const std::string& close, std::size_t from = 0) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) return std::string();
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// Each row of the table body after open, its cells joined by " | ", a "*"
// after a cell marked changed and " (decrease)" after a row marked.
std::vector<std::string> LinesOf(const std::string& dom, const std::string& open) {
    const std::string body = Between(dom, "<tbody>", "</tbody>", dom.find(open));
    std::vector<std::string> lines;
    for (std::size_t at = body.find("<tr"); at != std::string::npos; at = body.find("<tr", at + 1)) {
        const std::size_t end = body.find("</tr>", at);
        const std::string tag = body.substr(at, body.find('>', at) - at);
        std::string line;
        for (std::size_t cell = body.find("<td", at); cell < end; cell = body.find("<td", cell + 1)) {
            if (!line.empty()) line += " | ";
            line += Between(body, ">", "</td>", cell);
            if (body.substr(cell, body.find('>', cell) - cell).find("changed") != std::string::npos) line += "*";
        }
        lines.push_back(line + (tag.find("decrease") != std::string::npos ? " (decrease)" : ""));
    }
    return lines;
}

class InventoryHistoryBrowser : public ::testing::Test {
protected:
    // PC1 lost a module in March and had it back in May; PC2 lost one in
    // May; PC3 was seen once.
    std::vector<inventory::TableRow> Fleet() {
        return {
            RowOf({Report("PC1", 1, 512, "01/PC1.txt"), Report("PC1", 3, 256, "03/PC1.txt"),
                   Report("PC1", 5, 512, "05/PC1.txt")}),
            RowOf({Report("PC2", 1, 1024, "01/PC2.txt"), Report("PC2", 5, 512, "05/PC2.txt")}),
            RowOf({Report("PC3", 2, 256, "02/PC3.txt")}),
        };
    }

    // The document after the actions in fragment on the fleet's page.
    std::string After(const std::string& fragment, inventory::Language language = inventory::Language::English) {
        std::ostringstream page;
        inventory::WriteHtml(page, Fleet(), language);
        std::ofstream(temp_.path() / "page.html", std::ios::binary)
            << inventory::testing::WithDriver(page.str(), kDriver);
        std::string log;
        const std::string dom =
            inventory::testing::DocumentAfterScripts(temp_.path() / "page.html", fragment, temp_.path(), log, true);
        if (dom.find("<tbody>") == std::string::npos) ADD_FAILURE() << "no page from Chromium:\n" << log;
        return dom;
    }

    static bool PanelOpen(const std::string& dom) {
        return Between(dom, "<dialog", ">").find(" open") != std::string::npos;
    }

    inventory::testing::TempFolder temp_;
};

TEST_F(InventoryHistoryBrowser, AClickOnAComputerOpensItsHistory) {
    const std::string closed = After("");
    EXPECT_FALSE(PanelOpen(closed));

    const std::string dom = After("open=PC1");
    EXPECT_TRUE(PanelOpen(dom));
    EXPECT_EQ(Between(dom, "<h2 id=\"history-title\">", "</h2>"), "History of PC1");
    // Every distinct report, oldest first, with what it said (memory, disk,
    // clock, processor, system, address, name) in units, what changed from
    // the one before marked.
    EXPECT_EQ(
        LinesOf(dom, "<dialog"),
        (std::vector<std::string>{
            "2026-01-01 | 01/PC1.txt | 512 MB | 80 GB | (none) | Intel Pentium 4 | Microsoft Windows XP | (none) | PC1",
            "2026-03-01 | 03/PC1.txt | 256 MB* | 80 GB | (none) | Intel Pentium 4 | Microsoft Windows XP | (none) | "
            "PC1 (decrease)",
            "2026-05-01 | 05/PC1.txt | 512 MB* | 80 GB | (none) | Intel Pentium 4 | Microsoft Windows XP | (none) | "
            "PC1",
        }));
    // One report: what the table holds.
    const std::string once = After("open=PC3");
    EXPECT_EQ(LinesOf(once, "<dialog"),
              (std::vector<std::string>{"2026-02-01 | 02/PC3.txt | 256 MB | 80 GB | (none) | Intel Pentium 4 | "
                                        "Microsoft Windows XP | (none) | PC3"}));
    // A name in the changes view opens its computer's history too.
    const std::string fromChanges = After("changes-open=PC2");
    EXPECT_TRUE(PanelOpen(fromChanges));
    EXPECT_EQ(Between(fromChanges, "<h2 id=\"history-title\">", "</h2>"), "History of PC2");
    EXPECT_EQ(LinesOf(fromChanges, "<dialog").size(), 2u);
}

TEST_F(InventoryHistoryBrowser, EnterOpensItAndEscOrTheButtonShutsIt) {
    const std::string entered = After("enter=PC2");
    EXPECT_TRUE(PanelOpen(entered));
    EXPECT_EQ(Between(entered, "<h2 id=\"history-title\">", "</h2>"), "History of PC2");
    for (const char* shut : {"enter=PC2&esc", "open=PC2&close"}) {
        const std::string dom = After(shut);
        EXPECT_FALSE(PanelOpen(dom)) << shut;
        // Back on the computer it was opened from.
        EXPECT_NE(dom.find("data-focused=\"PC2\""), std::string::npos) << shut;
    }
}

TEST_F(InventoryHistoryBrowser, TheChangesViewListsTheChangesFileRowsAndTheirTotal) {
    const std::string dom = After("");
    EXPECT_EQ(LinesOf(dom, "<table id=\"changes-table\""),
              (std::vector<std::string>{
                  "PC1 | 2026-05-01 | memory | 256 MB | 512 MB | no",
                  "PC2 | 2026-05-01 | memory | 1,024 MB | 512 MB | yes (decrease)",
                  "PC1 | 2026-03-01 | memory | 512 MB | 256 MB | yes (decrease)",
              }));
    EXPECT_EQ(Between(dom, "<span id=\"changes-total\">", "</span>"), "3 · memory went down on 2 computers");

    const std::string decreases = After("decreases");
    EXPECT_EQ(LinesOf(decreases, "<table id=\"changes-table\"").size(), 2u);
    EXPECT_EQ(Between(decreases, "<span id=\"changes-total\">", "</span>"), "2 of 3 · memory went down on 2 computers");
    const std::string filtered = After("changes=pc2");
    EXPECT_EQ(LinesOf(filtered, "<table id=\"changes-table\""),
              (std::vector<std::string>{"PC2 | 2026-05-01 | memory | 1,024 MB | 512 MB | yes (decrease)"}));
    EXPECT_EQ(Between(filtered, "<span id=\"changes-total\">", "</span>"), "1 of 3 · memory went down on 1 computer");
}

TEST_F(InventoryHistoryBrowser, TheWholePageSpeaksRussian) {
    const std::string dom = After("open=PC1", inventory::Language::Russian);
    EXPECT_NE(dom.find("<html lang=\"ru\">"), std::string::npos);
    EXPECT_EQ(Between(dom, "<title>", "</title>"), "Инвентаризация Velmora");
    EXPECT_NE(dom.find(">Компьютер</th>"), std::string::npos);
    EXPECT_NE(dom.find(">Память</th>"), std::string::npos);
    EXPECT_NE(dom.find("placeholder=\"Фильтр строк\""), std::string::npos);
    EXPECT_NE(dom.find("Компьютеров: <b id=\"total-computers\">3</b>"), std::string::npos);
    // The charts and their bars.
    EXPECT_NE(dom.find("<h2>Память</h2>"), std::string::npos);
    EXPECT_NE(dom.find("data-label=\"512 Мб\""), std::string::npos);
    EXPECT_NE(dom.find("data-label=\"50–100 Гб\""), std::string::npos);
    // The history panel and the changes view.
    EXPECT_EQ(Between(dom, "<h2 id=\"history-title\">", "</h2>"), "История: PC1");
    EXPECT_EQ(
        LinesOf(dom, "<dialog")[1],
        "2026-03-01 | 03/PC1.txt | 256 Мб* | 80 Гб | (нет) | Intel Pentium 4 | Microsoft Windows XP | (нет) | PC1 "
        "(decrease)");
    // Figures grouped as Russian groups them, with a no-break space.
    EXPECT_EQ(LinesOf(dom, "<table id=\"changes-table\"")[1],
              "PC2 | 2026-05-01 | память | 1&nbsp;024 Мб | 512 Мб | да (decrease)");
    EXPECT_EQ(Between(dom, "<span id=\"changes-total\">", "</span>"), "3 · компьютеров с уменьшившейся памятью: 2");
    EXPECT_NE(dom.find(">Закрыть</button>"), std::string::npos);
}

}  // namespace
