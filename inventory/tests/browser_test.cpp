// The page's sorting, filters, charts and escaping, run in headless Chromium.
#include <gtest/gtest.h>

#include <fstream>

#include "headless_page.h"
#include "inventory/output/page/html_writer.h"
#include "inventory/output/page/page_names.h"
#include "table_rows.h"
#include "temp_folder.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportRecord;
using inventory::testing::PageOf;
using inventory::testing::RowsOf;
using inventory::testing::TempFolder;
namespace names = inventory::page;

// Acts out the fragment's entries in order: click=COLUMN clicks a header,
// filter=TEXT types into the free-text box, col-COLUMN=TEXT into a column's
// filter, bar=CHART|LABEL clicks a chart's bar, clear clicks the clear button,
// scroll=end scrolls to the end of the page, choose=COLUMN ticks or unticks
// the column in the column chooser.
constexpr char kDriver[] = R"(
(function () {
  function type(box, text) {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }
  new URLSearchParams(location.hash.slice(1)).forEach(function (value, key) {
    if (key === 'click') document.querySelector('th[@ColumnAttribute@="' + value + '"]').click();
    if (key === 'filter') type(document.getElementById('@FilterId@'), value);
    if (key.indexOf('col-') === 0) {
      type(document.querySelector('input[@FilterColumnAttribute@="' + key.slice(4) + '"]'), value);
    }
    if (key === 'clear') document.getElementById('@ClearId@').click();
    if (key === 'choose') document.querySelector('input[@ChoiceAttribute@="' + value + '"]').click();
    if (key === 'scroll') {
      window.scrollTo(0, document.documentElement.scrollHeight);
      // Handled at once, not at the next frame, which the dump may come before.
      window.dispatchEvent(new Event('scroll'));
    }
    if (key === 'bar') {
      var chart = value.slice(0, value.indexOf('|')), label = value.slice(value.indexOf('|') + 1);
      document.querySelectorAll('button.@BarClass@').forEach(function (bar) {
        if (bar.getAttribute('@ChartAttribute@') === chart && bar.getAttribute('@LabelAttribute@') === label) bar.click();
      });
    }
  });
})();
)";

// Fills in just the fields these tests sort, filter or chart by; the date, file name and clock
// stay at their defaults. A disk of std::nullopt is a report without a figure, which the page must
// tell apart from a small disk. DecimalNumber takes digits and a power of ten: {8, 1} is 80 GB and
// {54, -2} is 0.54 GB.
ReportRecord Computer(const char* name, const char* system, const char* ip, const char* processor,
                      std::uint64_t memoryMB, std::optional<DecimalNumber> diskGB) {
    ReportRecord record;
    record.computer = name;
    record.system = system;
    record.ipAddress = ip;
    record.processor = processor;
    record.memoryMB = memoryMB;
    record.diskGB = diskGB;
    return record;
}

// Takes the first open at or after from and reads up to the next close. Without an open the result
// is empty, also when from is npos, so a failed search can be passed straight in. Without a close,
// end is npos and the huge length makes substr run to the end of the text.
std::string Between(const std::string& text, const std::string& open, const std::string& close, std::size_t from = 0) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) return std::string();
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// One bar of a chart as the page shows it. The tests fill it by position, so the order chart,
// label, count, pressed matters. The count stays text, to be compared exactly as written.
struct Bar {
    std::string chart, label, count;
    bool pressed;
    bool operator==(const Bar& other) const {
        return chart == other.chart && label == other.label && count == other.count && pressed == other.pressed;
    }
};

// Lets GoogleTest print a bar readably when two lists differ, as in "OS/Windows 98=1 (pressed)".
std::ostream& operator<<(std::ostream& out, const Bar& bar) {
    return out << bar.chart << "/" << bar.label << "=" << bar.count << (bar.pressed ? " (pressed)" : "");
}

// What the tests compare, read out of the dumped document. The totals stay as the page words them,
// such as "3 of 4" or "2.6 GB", so rounding and units are checked along with the sums.
struct PageState {
    std::vector<std::string> rows;  // the first cell of each row shown, " (stale)" after a stale one
    std::vector<Bar> bars;
    std::string computers, memory, disk, stale;
    bool clearShown = false;
    std::string body;  // the table's rows as the document holds them
    std::string title;
};

// Reads the state by plain text searches in the serialized document, not with an HTML parser, so
// it depends on how the page orders its attributes. An empty dom gives an empty state with no
// clear button shown.
PageState StateOf(const std::string& dom) {
    PageState state;
    // Starting at the inventory table keeps an earlier tbody from being taken. If the table isn't
    // there, the start is npos and body comes out empty.
    state.body = Between(dom, "<tbody>", "</tbody>", dom.find("<table id=\"inventory\""));
    for (std::size_t at = state.body.find("<tr"); at != std::string::npos; at = state.body.find("<tr", at + 1)) {
        // Just the opening tag is searched for class names, so a cell's text can't make a row look
        // stale or like a spacer.
        const std::string tag = state.body.substr(at, state.body.find('>', at) - at);
        // These rows stand for no computer, so they are left out of rows, though body still holds
        // them.
        if (tag.find(names::kSpacerClass) != std::string::npos || tag.find(names::kNothingClass) != std::string::npos)
            continue;
        // The search for ">" steps over any attributes of the first cell. What follows is the
        // cell's HTML, not its decoded text: a "<" in a computer's name is read as "&lt;".
        const std::string first = Between(state.body, ">", "</td>", state.body.find("<td", at));
        state.rows.push_back(first + (tag.find(names::kStaleClass) != std::string::npos ? " (stale)" : ""));
    }
    // The closing quote is left off so that a bar with further classes after this one is found
    // too.
    const std::string barClass = std::string("class=\"") + names::kBarClass;
    for (std::size_t at = dom.find(barClass); at != std::string::npos; at = dom.find(barClass, at + 1)) {
        // The tag is cut from its class attribute on, so the chart, label and aria-pressed
        // attributes are found only when they come after the class.
        const std::string tag = dom.substr(at, dom.find('>', at) - at);
        // The count lies outside the opening tag, so it is looked for in the whole document from
        // the bar's place on.
        state.bars.push_back({Between(tag, std::string(names::kChartAttribute) + "=\"", "\""),
                              Between(tag, std::string(names::kLabelAttribute) + "=\"", "\""),
                              Between(dom, std::string("<span class=\"") + names::kCountClass + "\">", "<", at),
                              tag.find("aria-pressed=\"true\"") != std::string::npos});
    }
    // The pattern ends in "\">", so the id must be the last attribute of the element that holds a
    // total; otherwise the total reads as empty.
    const auto total = [&dom](const char* id) { return Between(dom, std::string("id=\"") + id + "\">", "<"); };
    state.computers = total(names::kTotalComputersId);
    state.memory = total(names::kTotalMemoryId);
    state.disk = total(names::kTotalDiskId);
    state.stale = total(names::kTotalStaleId);
    const std::string clear = Between(dom, std::string("<button id=\"") + names::kClearId + "\"", ">");
    // An empty document has no "hidden" either, and without the first check it would count as
    // showing the button.
    state.clearShown = !dom.empty() && clear.find("hidden") == std::string::npos;
    state.title = Between(dom, "<title>", "</title>");
    return state;
}

// Keeps the order of the page, so comparing the result also checks the order of the bars.
std::vector<Bar> BarsOf(const PageState& state, const std::string& chart) {
    std::vector<Bar> bars;
    for (const Bar& bar : state.bars) {
        if (bar.chart == chart) bars.push_back(bar);
    }
    return bars;
}

// Writes a page to a folder, then has Chromium open it with a fragment that the driver acts out.
// Each After starts from the page as written: sorting and filters don't carry over from one call
// to the next, so actions that build on each other belong in one fragment.
class InventoryBrowser : public ::testing::Test {
protected:
    // Four computers chosen so that the columns sort differently and each gap occurs: PC9 has no
    // address and PC2 no disk figure. Memory adds up to 2880 MB and disks to 80 + 0.54 + 120 =
    // 200.54 GB, which the totals below rest on.
    void SetUp() override {
        Open(PageOf(RowsOf({
            Computer("PC10", "Microsoft Windows XP версия 5.1", "192.168.0.10",
                     "GenuineIntel Intel(R) Pentium(R) 4 CPU", 2048, DecimalNumber{8, 1}),
            Computer("PC9", "Microsoft Windows 98 версия 4.10.2222", "нет TCP/IP",
                     "AuthenticAMD AMD Athlon(tm) XP 2000+", 64, DecimalNumber{54, -2}),
            Computer("PC2", "Microsoft Windows XP версия 5.1", "192.168.0.2", "GenuineIntel Intel(R) Pentium(R) 4 CPU",
                     512, std::nullopt),
            Computer("БУХ-1", "Microsoft Windows 2000 версия 5.0", "192.168.0.3", "Intel Celeron(r)", 256,
                     DecimalNumber{12, 1}),
        })));
    }

    // Replaces the page, so a test can call it again to drop the four computers of SetUp. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before Chromium reads it.
    void Open(const std::string& page) {
        std::ofstream(temp_.path() / "page.html", std::ios::binary)
            << inventory::testing::WithDriver(page, inventory::testing::WithPageNames(kDriver));
    }

    // The page after the actions in fragment, as Chromium leaves it.
    PageState After(const std::string& fragment) {
        std::string log;
        const std::string dom =
            inventory::testing::DocumentAfterScripts(temp_.path() / "page.html", fragment, temp_.path(), log, true);
        // ADD_FAILURE doesn't return, unlike ASSERT, which can't be used in a function that
        // returns a value. The caller still gets a state, mostly empty, and its own checks run on.
        if (dom.find("<tbody>") == std::string::npos) {
            ADD_FAILURE() << "no page from " << VELMORA_CHROMIUM << " (scripts/install-deps.sh installs it):\n" << log;
        }
        return StateOf(dom);
    }

    // GoogleTest makes a new fixture object for each test, so tests don't share a page file.
    TempFolder temp_;
};

using Rows = std::vector<std::string>;
using Bars = std::vector<Bar>;

// The first click on a header sorts upwards, the second downwards. Equal rows keep their given
// order: by system, PC10 stays before PC2, as both run XP. Numbers within a text count by value,
// so Windows 98 comes before Windows 2000 and PC9 before PC10.
TEST_F(InventoryBrowser, SortsByTheClickedColumn) {
    const struct {
        const char* fragment;
        Rows rows;
    } cases[] = {
        {"", {"PC10", "PC9", "PC2", "БУХ-1"}},
        {"click=memory", {"PC9", "БУХ-1", "PC2", "PC10"}},
        {"click=memory&click=memory", {"PC10", "PC2", "БУХ-1", "PC9"}},
        // Rows without a figure stay at the bottom either way.
        {"click=disk", {"PC9", "PC10", "БУХ-1", "PC2"}},
        {"click=disk&click=disk", {"БУХ-1", "PC10", "PC9", "PC2"}},
        {"click=computer", {"БУХ-1", "PC2", "PC9", "PC10"}},
        {"click=computer&click=computer", {"PC10", "PC9", "PC2", "БУХ-1"}},
        {"click=os", {"PC9", "БУХ-1", "PC10", "PC2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(After(c.fragment).rows, c.rows) << c.fragment;
    }
}

// The writer hands the texts over in a rough order of its own; the browser's
// Russian collation decides: signs first, case and accents ignored, numbers
// by value, Cyrillic before Latin.
TEST_F(InventoryBrowser, SortsTextByTheCollationWhateverOrderTheTextsCameIn) {
    std::vector<ReportRecord> records;
    for (const char* name : {"Zed", "pc10", "Émile", "ежевика", "PC9", "_x", "Ёж"}) {
        // The other fields are the same for each record, so nothing but the name can set the
        // order.
        records.push_back(Computer(name, "XP", "", "", 64, std::nullopt));
    }
    Open(PageOf(RowsOf(records)));
    EXPECT_EQ(After("click=computer").rows, (Rows{"_x", "Ёж", "ежевика", "Émile", "PC9", "pc10", "Zed"}));
    // No two of these names compare as equal, so the downward order is the exact reverse.
    EXPECT_EQ(After("click=computer&click=computer").rows,
              (Rows{"Zed", "pc10", "PC9", "Émile", "ежевика", "Ёж", "_x"}));
}

TEST_F(InventoryBrowser, FilterShowsOnlyMatchingRowsAndRecountsTheTotals) {
    // The free-text box looks in more than the name, and the sorting by memory stays in force
    // while the rows are filtered: 64, 512, then 2048 MB.
    const PageState xp = After("click=memory&filter=XP");
    EXPECT_EQ(xp.rows, (Rows{"PC9", "PC2", "PC10"})) << "the processor of PC9 says Athlon XP";
    EXPECT_EQ(xp.computers, "3 of 4");
    // 2624 MB and 80.54 GB, as the page shows them: GB of 1024 MB to a tenth.
    EXPECT_EQ(xp.memory, "2.6 GB");
    EXPECT_EQ(xp.disk, "81 GB");
    EXPECT_TRUE(xp.clearShown);

    // Letter case doesn't matter, in Cyrillic or Latin: this finds "нет TCP/IP". A total below one
    // gigabyte keeps its decimals instead of being rounded to 1 GB.
    const PageState noNetwork = After("filter=НЕТ tcp");
    EXPECT_EQ(noNetwork.rows, (Rows{"PC9"}));
    EXPECT_EQ(noNetwork.disk, "0.54 GB");

    // An emptied box must undo the filter fully: the count loses its "of 4" and the clear button
    // goes away again.
    const PageState cleared = After("filter=XP&filter=");
    EXPECT_EQ(cleared.rows, (Rows{"PC10", "PC9", "PC2", "БУХ-1"}));
    EXPECT_EQ(cleared.computers, "4");
    EXPECT_EQ(cleared.memory, "2.8 GB");
    EXPECT_EQ(cleared.disk, "201 GB");
    EXPECT_FALSE(cleared.clearShown);

    const PageState none = After("filter=nothing like it");
    EXPECT_EQ(none.rows, Rows{});
    EXPECT_EQ(none.computers, "0 of 4");
    EXPECT_EQ(none.memory, "0 MB");
}

TEST_F(InventoryBrowser, ColumnFiltersMatchWithinTheirColumnOnly) {
    const struct {
        const char* fragment;
        Rows rows;
    } cases[] = {
        {"col-os=xp", {"PC10", "PC2"}},
        {"col-processor=xp", {"PC9"}},
        {"col-memory=>=512", {"PC10", "PC2"}},
        {"col-memory=<256", {"PC9"}},
        {"col-memory=<=256", {"PC9", "БУХ-1"}},
        {"col-memory==2048", {"PC10"}},
        {"col-disk=>1", {"PC10", "БУХ-1"}},
        {"col-disk=<1", {"PC9"}} /* a row without a figure is no smaller figure */,
        {"col-memory=51", {"PC2"}} /* text where no comparison is written */,
        // A unit of the figure's own kind: 2 GB is 2048 MB, 0.1 TB of disk 100 GB.
        {"col-memory=>=2 GB", {"PC10"}},
        {"col-memory=<0,5 гб", {"PC9", "БУХ-1"}},
        {"col-disk=>=0.1 TB", {"БУХ-1"}},
        {"col-disk=<600 MB", {"PC9"}},
        {"col-os=xp&filter=192.168.0.1", {"PC10"}},
        {"col-os=xp&col-memory=<1000", {"PC2"}},
        {"col-os=xp&clear=1", {"PC10", "PC9", "PC2", "БУХ-1"}},
        // Typed on, then back: a longer text holds fewer, a shorter one more again.
        {"col-ip=192.168.0&col-ip=192.168.0.1", {"PC10"}},
        {"col-ip=192.168.0.1&col-ip=192.168.0", {"PC10", "PC2", "БУХ-1"}},
        {"col-ip=zz&col-ip=zzz&col-ip=1", {"PC10", "PC2", "БУХ-1"}},
        {"filter=192.168.0&filter=192.168.0.1", {"PC10"}},
        {"filter=192.168.0.1&filter=192.168.0", {"PC10", "PC2", "БУХ-1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(After(c.fragment).rows, c.rows) << c.fragment;
    }
    // The totals follow a column's filter as well: 2048 + 512 = 2560 MB, which is 2.5 GB.
    const PageState memory = After("col-memory=>=512");
    EXPECT_EQ(memory.computers, "2 of 4");
    EXPECT_EQ(memory.memory, "2.5 GB");
}

TEST_F(InventoryBrowser, ClickingABarFiltersTheTableToIt) {
    // The labels are shorter than the reported values: "Microsoft" is dropped from the system, and
    // "GenuineIntel Intel(R) Pentium(R) 4 CPU" is counted as "Intel Pentium 4".
    const PageState all = After("");
    EXPECT_EQ(BarsOf(all, "OS"), (Bars{{"OS", "Windows XP версия 5.1", "2", false},
                                       {"OS", "Windows 2000 версия 5.0", "1", false},
                                       {"OS", "Windows 98 версия 4.10.2222", "1", false}}));
    EXPECT_EQ(BarsOf(all, "Processor"), (Bars{{"Processor", "Intel Pentium 4", "2", false},
                                              {"Processor", "AMD Athlon XP", "1", false},
                                              {"Processor", "Intel Celeron", "1", false}}));

    const PageState xp = After("bar=OS|Windows XP версия 5.1");
    EXPECT_EQ(xp.rows, (Rows{"PC10", "PC2"}));
    EXPECT_EQ(xp.computers, "2 of 4");
    EXPECT_TRUE(xp.clearShown);
    // The chosen chart still counts every system; the others count what is shown.
    EXPECT_EQ(BarsOf(xp, "OS"), (Bars{{"OS", "Windows XP версия 5.1", "2", true},
                                      {"OS", "Windows 2000 версия 5.0", "1", false},
                                      {"OS", "Windows 98 версия 4.10.2222", "1", false}}));
    // Bars that fall to zero stay in place, so the charts don't jump about as the user filters.
    // PC2 has 512 MB and PC10 2 GB.
    EXPECT_EQ(BarsOf(xp, "Memory"), (Bars{{"Memory", "64 MB", "0", false},
                                          {"Memory", "256 MB", "0", false},
                                          {"Memory", "512 MB", "1", false},
                                          {"Memory", "2 GB", "1", false}}));
    // PC10's 80 GB falls in 50–100 GB. PC2 has no disk figure and is counted under a bar of its
    // own, not as zero.
    EXPECT_EQ(BarsOf(xp, "Disk"), (Bars{{"Disk", "0.5–1 GB", "0", false},
                                        {"Disk", "50–100 GB", "1", false},
                                        {"Disk", "100–200 GB", "0", false},
                                        {"Disk", "no figure", "1", false}}));

    // Bars of different charts narrow the rows together: of the two XP computers just PC2 has 512
    // MB.
    EXPECT_EQ(After("bar=OS|Windows XP версия 5.1&bar=Memory|512 MB").rows, (Rows{"PC2"}));
    EXPECT_EQ(After("bar=Disk|no figure").rows, (Rows{"PC2"}));
    EXPECT_EQ(After("bar=Processor|AMD Athlon XP").rows, (Rows{"PC9"}));
    EXPECT_EQ(After("bar=OS|Windows XP версия 5.1&bar=OS|Windows XP версия 5.1").rows,
              (Rows{"PC10", "PC9", "PC2", "БУХ-1"}))
        << "a second click lets every row back";
    // Within one chart a second bar takes the place of the first; if both held, no row would be
    // left.
    EXPECT_EQ(After("bar=OS|Windows XP версия 5.1&bar=OS|Windows 2000 версия 5.0").rows, (Rows{"БУХ-1"}));
    // The clear button must lift the chosen bar and the typed text together. Before it is clicked,
    // PC10 alone matches both.
    const PageState cleared = After("bar=OS|Windows XP версия 5.1&filter=PC1&clear=1");
    EXPECT_EQ(cleared.rows, (Rows{"PC10", "PC9", "PC2", "БУХ-1"}));
    EXPECT_FALSE(cleared.clearShown);
}

TEST_F(InventoryBrowser, MarksStaleComputersAndCountsThem) {
    std::vector<inventory::TableRow> rows =
        RowsOf({Computer("OLD1", "XP", "", "", 64, std::nullopt), Computer("NEW1", "XP", "", "", 64, std::nullopt),
                Computer("OLD2", "XP", "", "", 64, std::nullopt)});
    // Paired with the rows by position: OLD1 is 400 days old, NEW1 3 and OLD2 95. The test sets
    // the stale flag itself, so the page is checked for showing it, not for working it out from
    // the age.
    const std::pair<std::int32_t, bool> ages[] = {{400, true}, {3, false}, {95, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) std::tie(rows[i].ageDays, rows[i].stale) = ages[i];
    Open(PageOf(rows));

    const PageState all = After("click=age");
    EXPECT_EQ(all.rows, (Rows{"NEW1", "OLD2 (stale)", "OLD1 (stale)"}));
    EXPECT_EQ(all.stale, "2");
    EXPECT_EQ(BarsOf(all, "Fresh / stale"),
              (Bars{{"Fresh / stale", "fresh", "1", false}, {"Fresh / stale", "stale", "2", false}}));

    const PageState stale = After("bar=Fresh / stale|stale");
    EXPECT_EQ(stale.rows, (Rows{"OLD1 (stale)", "OLD2 (stale)"}));
    EXPECT_EQ(stale.computers, "2 of 3");
    // The stale total counts the rows shown, so it falls to 0 when just NEW1 is left.
    EXPECT_EQ(After("filter=NEW").stale, "0");
}

// A name that tries to end the script element and add an image must arrive as text, and control
// characters must show as visible codes. The title doubles as the alarm: the image's onerror would
// change it.
TEST_F(InventoryBrowser, ShowsHostileValuesAsText) {
    ReportRecord hostile =
        Computer("</script><img src=x onerror=\"document.title='owned'\">", "", "", "", 64, std::nullopt);
    // The length is given because the text holds a zero byte, at which a plain conversion from a
    // literal would stop. It counts 7 + 1 + 3 + 1 + 2 + 1 = 15 characters.
    hostile.system = std::string("Windows\x1b[2J\0XP\x7f", 15);
    hostile.fileName = "two\nlines\r.txt";
    Open(PageOf(RowsOf({hostile, Computer("PC1", "XP", "", "", 128, std::nullopt)})));

    // Choosing the file column brings the file name into the table, where its line breaks are
    // checked below. Sorting by memory puts the hostile row, with 64 MB, before PC1 with 128.
    const PageState page = After("click=memory&choose=file");
    // Must stop the test when it fails, since rows[0] is read next.
    ASSERT_EQ(page.rows.size(), 2u) << "the page's script ran";
    EXPECT_EQ(page.rows[0], "&lt;/script&gt;&lt;img src=x onerror=\"document.title='owned'\"&gt;");
    EXPECT_EQ(page.title, "Velmora inventory");
    EXPECT_EQ(page.body.find("<img"), std::string::npos);
    const auto marked = [](const char* code) {
        return std::string("<span class=\"") + names::kControlClass + "\">\\x" + code + "</span>";
    };
    EXPECT_NE(page.body.find("<td>Windows" + marked("1B") + "[2J" + marked("00") + "XP" + marked("7F") + "</td>"),
              std::string::npos)
        << page.body;
    EXPECT_NE(page.body.find("<td>two" + marked("0A") + "lines" + marked("0D") + ".txt</td>"), std::string::npos)
        << page.body;
    for (const char raw : {'\x1b', '\0', '\x7f', '\r'}) {
        // The character is printed as its number, because these have no visible form.
        EXPECT_EQ(page.body.find(raw), std::string::npos) << int(raw);
    }
}

// Sorting and filtering run on no rows at all, and the message must still be there afterwards. It
// is looked for in body, as rows holds computers alone. No bars are drawn, not even empty ones.
TEST_F(InventoryBrowser, AnEmptyTableSaysSo) {
    Open(PageOf({}));
    const PageState page = After("click=memory&filter=x&filter=");
    EXPECT_EQ(page.rows, Rows{});
    EXPECT_NE(page.body.find("No reports."), std::string::npos) << page.body;
    EXPECT_EQ(page.computers, "0");
    EXPECT_EQ(page.bars, Bars{});
}

// Above 10,000 computers only the rows in sight are drawn.
TEST_F(InventoryBrowser, AVeryLongTableShowsItsTopRowsInOrder) {
    std::vector<ReportRecord> records;
    for (int i = 1; i <= 12000; ++i) {
        // Memory is ten times the number in the name, so sorting by memory gives the order of the
        // numbers.
        records.push_back(Computer(("PC" + std::to_string(i)).c_str(), "XP", "", "", i * 10, std::nullopt));
    }
    Open(PageOf(RowsOf(records)));
    const PageState page = After("click=memory&click=memory");
    // Stops the test before begin() + 3 could pass the end of a short list.
    ASSERT_GE(page.rows.size(), 10u);
    EXPECT_LT(page.rows.size(), 12000u) << "only the rows in sight are drawn";
    EXPECT_EQ(Rows(page.rows.begin(), page.rows.begin() + 3), (Rows{"PC12000", "PC11999", "PC11998"}));
    EXPECT_EQ(page.computers, "12,000");
    // No sorting here, so the end of the page shows the last rows in their given order.
    const PageState end = After("scroll=end");
    ASSERT_GE(end.rows.size(), 10u);
    EXPECT_LT(end.rows.size(), 12000u);
    EXPECT_EQ(Rows(end.rows.end() - 3, end.rows.end()), (Rows{"PC11998", "PC11999", "PC12000"}));
    EXPECT_EQ(After("click=memory&click=memory&scroll=end").rows.back(), "PC1");
    EXPECT_EQ(After("col-computer=PC11999").rows, (Rows{"PC11999"}));
    // Filters look at rows that aren't drawn, too. PC11998 has 119980 MB and PC11997 119970, so
    // three rows pass.
    EXPECT_EQ(After("col-memory=>119975").rows, (Rows{"PC11998", "PC11999", "PC12000"}));
}

}  // namespace
