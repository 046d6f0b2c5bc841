// What an administrator sees of the page at a glance, run in headless
// Chromium driven through its DevTools: the columns on one screen, every row
// in the document, the export, print and phone layouts, the losses marked,
// the dark scheme and the figures in the page's language.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "headless_page.h"
#include "inventory/output/page/html_writer.h"
#include "page_data.h"
#include "temp_folder.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportDate;
using inventory::ReportRecord;
using inventory::TableRow;
using inventory::testing::DevToolsCommand;
using inventory::testing::JsonValue;
using Names = std::vector<std::string>;

// Builds the baseline report: apart from name, date, memory and disk, every call gives the same
// values, so two reports of one computer differ only in what a test passes or changes afterwards.
// An empty diskGB stands for a report without a disk figure.
ReportRecord Report(const std::string& name, ReportDate date, std::uint64_t memoryMB,
                    std::optional<DecimalNumber> diskGB) {
    ReportRecord r;
    r.computer = name;
    r.date = date;
    r.system = "Microsoft Windows XP";
    r.processor = "Intel Pentium 4";
    r.ipAddress = "10.0.0.1";
    r.clockMHz = 2400;
    r.memoryMB = memoryMB;
    r.diskGB = diskGB;
    r.fileName = name + ".txt";
    return r;
}

// The casts are needed because ReportDate's fields are narrower than int and braces refuse a
// narrowing conversion. The last field is false here; the tests that give a time of day set it to
// true, and the export then writes "2026-03-01 10:00:00" instead of "2026-02-01".
ReportDate Day(int year, int month, int day) {
    return ReportDate{static_cast<std::int16_t>(year),
                      static_cast<std::int8_t>(month),
                      static_cast<std::int8_t>(day),
                      0,
                      0,
                      0,
                      false};
}

// Makes a computer's table row from its reports, which must be oldest first and not empty: the
// last becomes the current record and the first gives the date first seen. ageDays and stale are
// left for the caller to set.
TableRow RowOf(std::vector<ReportRecord> reports) {
    TableRow row;
    row.record = reports.back();
    row.reports = reports.size();
    row.firstSeen = reports.front().date;
    // A computer with a single report has nothing to compare with, so previous and history stay
    // null.
    if (reports.size() > 1) {
        // The previous report is copied before the next statement moves the whole vector into the
        // history. With the two swapped, the index would be taken from a moved-from vector.
        row.previous = std::make_shared<const ReportRecord>(reports[reports.size() - 2]);
        row.history = std::make_shared<const std::vector<ReportRecord>>(std::move(reports));
    }
    return row;
}

// Names run from PC1 to PC<count> without leading zeros, which the tests rely on when they search
// for PC9999 or filter by PC19. Each computer has one report, so none of them shows a change.
std::vector<TableRow> Numbered(std::size_t count) {
    std::vector<TableRow> rows;
    for (std::size_t i = 1; i <= count; ++i) {
        rows.push_back(RowOf({Report("PC" + std::to_string(i), Day(2026, 1, 1), 512, DecimalNumber{80, 0})}));
    }
    return rows;
}

// The visible columns' ids, the rows' first cells and the like, as the
// expressions below give them.
Names NamesOf(const JsonValue& list) {
    // Reads only each item's text, so the expression has to return a list of strings.
    Names names;
    for (const JsonValue& item : list.items) names.push_back(item.text);
    return names;
}

// Each test writes a page with PageOf, opens it in Chromium with Observed and compares the JSON
// that comes back. All the calls of one test share one folder, so page.html is overwritten each
// time while the browser's profile, and the columns chosen in it, carries over to the next call.
class InventoryPageBrowser : public ::testing::Test {
protected:
    std::string PageOf(const std::vector<TableRow>& rows, inventory::Language language = inventory::Language::English,
                       const inventory::PageDating& dating = {}) {
        std::ostringstream page;
        inventory::WriteHtml(page, rows, language, dating);
        return page.str();
    }

    // What expression (the body of an async function, the page's names as
    // @Name@) returns as JSON, once the page has read all its data.
    JsonValue Observed(const std::string& page, const std::string& expression,
                       const std::vector<DevToolsCommand>& setup = {}) {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before Chromium opens it. Binary mode keeps the page's bytes as they
        // were written.
        std::ofstream(temp_.path() / "page.html", std::ios::binary) << page;
        std::string log;
        // The expression is wrapped in an async function called at once, which lets it use return
        // and await. The page's names are filled in after the wrapping, so they work anywhere in
        // the expression.
        const std::string text = inventory::testing::EvaluatedInPage(
            temp_.path() / "page.html", inventory::testing::WithPageNames("(async function () {" + expression + "})()"),
            temp_.path(), log, setup);
        const JsonValue value = inventory::testing::JsonOf(text);
        // An expression must return a JSON object, hence the '{}' of one that has nothing to
        // report. ADD_FAILURE doesn't stop the test: the value is still returned and the caller's
        // own checks run on it.
        if (value.type != JsonValue::Type::Object) ADD_FAILURE() << "no answer from Chromium:\n" << text << log;
        return value;
    }

    // The scale factor of 1 keeps a CSS pixel equal to a device pixel, so the widths given here
    // are the ones the page measures. With mobile set, Chromium also honours the page's viewport
    // meta tag, as a phone does.
    static DevToolsCommand Screen(int width, int height, bool mobile = false) {
        return {"Emulation.setDeviceMetricsOverride",
                "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                    ",\"deviceScaleFactor\":1," + "\"mobile\":" + (mobile ? "true" : "false") + "}"};
    }

    // Holds page.html, the browser's profile and the downloads. Being a member, it is new for
    // every test, so no column choice passes from one test to another.
    inventory::testing::TempFolder temp_;
};

// Shared by the expressions: the ids of the columns shown, and the first
// cells of the rows drawn.
constexpr char kShown[] = R"(
  function shownColumns() {
    return Array.prototype.filter.call(document.querySelectorAll('th[@ColumnAttribute@]'), function (th) {
      return !th.hidden;
    }).map(function (th) { return th.getAttribute('@ColumnAttribute@'); });
  }
  function rowNames(className) {
    return Array.prototype.filter.call(document.getElementById('@TableId@').tBodies[0].rows, function (row) {
      return row.cells.length > 1 && (!className || row.classList.contains(className));
    }).map(function (row) { return row.cells[0].textContent; });
  }
  function type(box, text) {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }
)";

TEST_F(InventoryPageBrowser, TheColumnsReadFirstFitA1366ScreenAndTheRestAreChosen) {
    // Long texts, as real reports have them.
    ReportRecord wide =
        Report("BUHGALTERIYA-GLAVNAYA-01", ReportDate{2026, 3, 1, 12, 30, 5, true}, 2052, DecimalNumber{12345, -1});
    wide.system = "Microsoft Windows XP Professional версия 5.1.2600 Service Pack 3 (сборка 2600)";
    wide.processor = "GenuineIntel Intel(R) Core(TM)2 Quad CPU Q9550 @ 2.83GHz x86 Family 6 Model 23 Stepping 10";
    // Two reports that differ in memory, disk, system and processor, so the column of changes has
    // long content too when the width is measured. The disk, 12345 with exponent -1, is 1234.5 GB,
    // shown as 1.2 TB.
    TableRow row = RowOf({Report("BUHGALTERIYA-GLAVNAYA-01", Day(2026, 1, 1), 1024, DecimalNumber{80, 0}), wide});
    row.ageDays = 12345;
    row.stale = true;
    const std::string page = PageOf({row}, inventory::Language::English, inventory::PageDating{Day(2026, 6, 1), 90});
    // A column's position among the shown headers is used as the index of its cell, which works as
    // long as a body row has cells for the shown columns only. A text counts as cut when its
    // content is wider than its box.
    const std::string look = std::string(kShown) + R"(
    var table = document.getElementById('@TableId@'), cells = table.tBodies[0].rows[0].cells;
    var columns = shownColumns();
    var os = cells[columns.indexOf('os')], memory = cells[columns.indexOf('memory')];
    return JSON.stringify({columns: columns, right: table.getBoundingClientRect().right, width: window.innerWidth,
      memory: memory.textContent, memoryTitle: memory.title, osCut: os.scrollWidth > os.clientWidth ? 'yes' : 'no',
      osTitle: os.title, disk: cells[columns.indexOf('disk')].textContent});
  )";
    const JsonValue first = Observed(page, look, {Screen(1366, 768)});
    EXPECT_EQ(NamesOf(first["columns"]),
              (Names{"computer", "date", "os", "memory", "disk", "changed", "age", "stale"}));
    // The right edge is measured from the left of the window, so a value up to innerWidth means
    // that no sideways scrolling is needed at 1366 pixels.
    EXPECT_LE(first["right"].number, first["width"].number) << "the table ends within the screen";
    // Memory in GB of 1024 MB, the report's own figure on hover; disks in TB of 1000 GB.
    EXPECT_EQ(first["memory"].text, "2 GB");
    // 2,052 MB is 2.004 GB and rounds to 2, so the title is where the exact figure can still be
    // read.
    EXPECT_EQ(first["memoryTitle"].text, "as reported: 2,052 MB");
    EXPECT_EQ(first["disk"].text, "1.2 TB");
    EXPECT_EQ(first["osCut"].text, "yes") << "a long text elided";
    EXPECT_EQ(first["osTitle"].text, wide.system.str()) << "and whole on hover";

    // The chooser's choice is kept by the browser for the next opening.
    Observed(page, R"(
    document.querySelector('input[@ChoiceAttribute@="ip"]').click();
    document.querySelector('input[@ChoiceAttribute@="os"]').click();
    return '{}';
  )");
    // This opens the same file with the same profile and clicks nothing, so the columns can differ
    // from the first list only through what the browser stored. The address appears before memory,
    // in the table's order, not at the end where the last chosen would be.
    const JsonValue again = Observed(page, std::string(kShown) + "return JSON.stringify({columns: shownColumns()});");
    EXPECT_EQ(NamesOf(again["columns"]),
              (Names{"computer", "date", "ip", "memory", "disk", "changed", "age", "stale"}));
}

// The limit is tested on both sides: 10,000 computers are all drawn and the note stays hidden,
// while one more switches to drawing the rows in sight.
TEST_F(InventoryPageBrowser, EveryRowIsInTheDocumentUpToTenThousandComputersAndThePageSaysHowAbove) {
    // innerText gives only rendered text, with a tab between a row's cells. Finding "PC9999"
    // followed by a tab therefore means that the row itself is drawn; the name merely being
    // present in the page's data would not do.
    const std::string look = R"(
    var note = document.getElementById('@ManyRowsId@');
    return JSON.stringify({rows: document.getElementById('@TableId@').tBodies[0].rows.length,
                           found: document.body.innerText.indexOf('PC9999\t') !== -1 ? 'yes' : 'no',
                           note: note.hidden ? '' : note.textContent});
  )";
    const JsonValue all = Observed(PageOf(Numbered(10000)), look);
    EXPECT_EQ(all["rows"].number, 10000) << "find in page, select-all and printing see every row";
    EXPECT_EQ(all["found"].text, "yes");
    EXPECT_EQ(all["note"].text, "");
    const JsonValue many = Observed(PageOf(Numbered(10001)), look);
    // The exact number of rows drawn depends on the window's height, so only an upper bound far
    // below 10,001 is checked.
    EXPECT_LT(many["rows"].number, 1000);
    EXPECT_EQ(many["note"].text,
              "10,001 computers: only the rows in sight are in the page, so the browser's find (Ctrl+F) and select-all "
              "see only those; find computers with the filter box, and save them with the export button.");
}

// What the export saves: the rows shown, in their order, the columns shown,
// as the tool's CSV in the page's language.
TEST_F(InventoryPageBrowser, ExportsTheShownRowsAsTheToolsCsvWithoutARequest) {
    // This name begins with an equals sign and holds quotes: the export must put an apostrophe
    // before it, so that a spreadsheet takes it as text, and double the quotes. The processor
    // "-cpu" gets the apostrophe too, and the comma in the system forces quotes around that cell.
    ReportRecord hostile =
        Report("=HYPERLINK(\"x\")", ReportDate{2026, 3, 1, 10, 0, 0, true}, 2052, DecimalNumber{805, -1});
    hostile.system = "Windows XP, SP3";
    hostile.processor = "-cpu";
    // The memory of 64 against 2052 tells a sort by number from a sort by text: by number 64 comes
    // first, by text "2052" would. The missing disk must come out as an empty cell, not as 0.
    ReportRecord plain = Report("PC2", Day(2026, 2, 1), 64, std::nullopt);
    plain.system = "Windows 98";
    plain.processor = "Intel";
    // Nothing in this report contains "win", so the filter hides it and it must be absent from the
    // saved file.
    ReportRecord hidden = Report("OTHER", Day(2026, 2, 1), 128, std::nullopt);
    hidden.system = "Linux";
    std::vector<TableRow> rows = {RowOf({hostile}), RowOf({plain}), RowOf({hidden})};
    rows[0].ageDays = 12;
    rows[1].ageDays = 40;
    rows[2].ageDays = 40;
    // The languages differ in file name, headers, separator and decimal mark: 80.5 between commas
    // in English, 80,5 between semicolons in Russian. The byte order mark is a literal of its own
    // because a hex escape takes in every hex digit that follows, and the C of "Computer" is one.
    const struct {
        inventory::Language language;
        const char* file;
        const char* csv;
    } cases[] = {
        {inventory::Language::English, "inventory-shown.csv",
         "\xEF\xBB\xBF"
         "Computer,Report date,OS,Processor,Memory MB,Disk GB,Changed,\"Age, days\"\r\n"
         "PC2,2026-02-01,Windows 98,Intel,64,,,40\r\n"
         "\"'=HYPERLINK(\"\"x\"\")\",2026-03-01 10:00:00,\"Windows XP, SP3\",'-cpu,2052,80.5,,12\r\n"},
        {inventory::Language::Russian, "инвентаризация-отбор.csv",
         "\xEF\xBB\xBF"
         "Компьютер;Дата отчёта;ОС;Процессор;\"Память, Мб\";\"Диски, Гб\";Изменения;\"Возраст, дней\"\r\n"
         "PC2;2026-02-01;Windows 98;Intel;64;;;40\r\n"
         "\"'=HYPERLINK(\"\"x\"\")\";2026-03-01 10:00:00;\"Windows XP, SP3\";'-cpu;2052;80,5;;12\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path downloads = temp_.path() / "downloads";
        std::filesystem::remove_all(downloads);
        // The click on the processor's box toggles it. If the first case's profile were kept, the
        // second case would start with the column shown, the click would hide it, and the export
        // would lack it.
        std::filesystem::remove_all(temp_.path() / "profile");  // with the columns chosen before
        std::filesystem::create_directories(downloads);
        // The steps show the processor, filter by "win" in lower case against "Windows", sort by
        // memory and then export, so the file has to reflect all three. The click returns before
        // the download is on disk, hence the three seconds' wait before the answer. The listener
        // is added first so that it counts any refusal by the content security policy during these
        // steps.
        const JsonValue done =
            Observed(PageOf(rows, c.language), R"(
    var refused = 0;
    document.addEventListener('securitypolicyviolation', function () { refused += 1; });
    document.querySelector('input[@ChoiceAttribute@="processor"]').click();
    var filter = document.getElementById('@FilterId@');
    filter.value = 'win';
    filter.dispatchEvent(new Event('input'));
    document.querySelector('th[@ColumnAttribute@="memory"]').click();
    document.getElementById('@ExportId@').click();
    await new Promise(function (done) { setTimeout(done, 3000); });
    return JSON.stringify({refused: refused});
  )",
                     {{"Browser.setDownloadBehavior",
                       "{\"behavior\":\"allow\",\"downloadPath\":\"" + downloads.string() + "\"}", true}});
        EXPECT_EQ(done["refused"].number, 0) << "the policy refused nothing";
        std::ifstream saved(downloads / c.file, std::ios::binary);
        // An assertion leaves the whole test, so if the first file is missing the second language
        // isn't tried.
        ASSERT_TRUE(saved) << "no " << c.file << " saved";
        std::stringstream bytes;
        bytes << saved.rdbuf();
        // The comparison is by bytes, so the byte order mark and the CRLF line ends are checked
        // along with the text.
        EXPECT_EQ(bytes.str(), c.csv);
    }
}

TEST_F(InventoryPageBrowser, PrintsEveryShownRowAndTheChosenColumnsWithinAnA4LandscapePage) {
    // An A4 page turned sideways, less 10 mm margins: 277 mm, 1047 pixels.
    const std::vector<DevToolsCommand> paper = {Screen(1047, 740),
                                                {"Emulation.setEmulatedMedia", "{\"media\":\"print\"}"}};
    // Emulating print media only switches the styles and prints nothing, so the beforeprint event
    // is sent by hand to make the page prepare its rows. An element with no client rectangles
    // isn't displayed. The charts are searched for 20,000 because they count every computer, not
    // just the 10,000 rows printed.
    const std::string look = R"(
    window.dispatchEvent(new Event('beforeprint'));
    var table = document.getElementById('@TableId@'), note = document.getElementById('@PrintNoteId@');
    var hidden = ['@FilterId@', '@ExportId@', '@ChangesId@'].every(function (id) {
      return document.getElementById(id).getClientRects().length === 0;
    });
    return JSON.stringify({rows: table.tBodies[0].rows.length, right: table.getBoundingClientRect().right,
      widest: document.documentElement.scrollWidth, controlsHidden: hidden ? 'yes' : 'no',
      totals: document.getElementById('@TotalComputersId@').getClientRects().length,
      charts: document.getElementById('@ChartsId@').innerText.indexOf('20,000') !== -1 ? 'yes' : 'no',
      note: note.hidden ? '' : note.textContent});
  )";
    std::vector<TableRow> rows = Numbered(20000);
    // The long system text makes the table's natural width large, so that fitting the paper is
    // really put to the test.
    for (TableRow& row : rows) row.record.system = "Microsoft Windows XP Professional версия 5.1.2600 Service Pack 3";
    const JsonValue printed = Observed(PageOf(rows), look, paper);
    EXPECT_EQ(printed["rows"].number, 10000);
    EXPECT_EQ(printed["note"].text,
              "Printed: the first 10,000 of 20,000 rows shown; narrow the filter to print the others.");
    EXPECT_LE(printed["right"].number, 1047);
    EXPECT_LE(printed["widest"].number, 1047);
    EXPECT_EQ(printed["controlsHidden"].text, "yes");
    EXPECT_EQ(printed["totals"].number, 1);
    EXPECT_EQ(printed["charts"].text, "yes") << "the charts' figures print";

    // The filter is typed before the part of look that sends beforeprint, so the rows prepared for
    // paper are already the filtered ones.
    const JsonValue filtered = Observed(PageOf(rows), std::string(kShown) + R"(
    type(document.querySelector('input[@FilterColumnAttribute@="computer"]'), 'PC19');
  )" + look.substr(look.find("window.dispatchEvent")),
                                        paper);
    // PC19, PC190-PC199, PC1900-PC1999, PC19000-PC19999.
    EXPECT_EQ(filtered["rows"].number, 1111);
    // 1 + 10 + 100 + 1000 makes 1,111 rows, fewer than the 10,000 that are printed, so nothing is
    // left out and no note is needed.
    EXPECT_EQ(filtered["note"].text, "");
    const JsonValue few = Observed(PageOf(Numbered(50)), look, paper);
    EXPECT_EQ(few["rows"].number, 50);
    EXPECT_EQ(few["note"].text, "");
}

TEST_F(InventoryPageBrowser, APhoneNeverScrollsThePageSideways) {
    // Both languages are tried because the labels differ in length, and a longer one could widen
    // the page.
    for (auto language : {inventory::Language::English, inventory::Language::Russian}) {
        std::vector<TableRow> rows = Numbered(30);
        for (TableRow& row : rows)
            row.record.system = "Microsoft Windows XP Professional версия 5.1.2600 Service Pack 3";
        // The view of changes is opened first, since a closed one takes up no width and could not
        // push the page past 390 pixels.
        const JsonValue phone = Observed(PageOf(rows, language), R"(
    var box = document.getElementById('@TableBoxId@');
    document.getElementById('@ChangesId@').open = true;
    return JSON.stringify({widest: document.documentElement.scrollWidth, width: window.innerWidth,
      viewport: document.querySelector('meta[name=viewport]').content,
      tableScrolls: box.scrollWidth > box.clientWidth ? 'yes' : 'no'});
  )",
                                         {Screen(390, 844, true)});
        EXPECT_EQ(phone["width"].number, 390);
        EXPECT_LE(phone["widest"].number, 390);
        EXPECT_EQ(phone["viewport"].text, "width=device-width, initial-scale=1");
        // This keeps the width check meaningful: the table is in fact wider than the phone, and
        // only its own box takes up the excess.
        EXPECT_EQ(phone["tableScrolls"].text, "yes") << "the table scrolls in its own box";
    }
}

// PC1 lost memory on 1 March, PC2 disk on 1 May, PC3 memory in December;
// PC4's 9x clock rating moved, PC5's too with another processor, PC6 got
// more memory and another address.
std::vector<TableRow> Losses() {
    // Memory and disk are the same in every such report, so the clock rating and the processor are
    // all that can differ between two of them.
    const auto rated = [](const std::string& name, ReportDate date, std::int64_t rating, const char* processor) {
        ReportRecord r = Report(name, date, 64, DecimalNumber{2, 0});
        r.system = "Microsoft Windows 98";
        r.clockMHz = rating;
        r.clockIsRating = true;
        r.processor = processor;
        return r;
    };
    ReportRecord more = Report("PC6", Day(2026, 5, 1), 1024, DecimalNumber{80, 0});
    more.ipAddress = "10.0.0.9";
    // PC1's loss lies between its first two reports and its last one is back at 512 MB. Comparing
    // only the newest two would miss it, so finding it takes the whole history.
    return {
        RowOf({Report("PC1", Day(2026, 1, 1), 512, DecimalNumber{80, 0}),
               Report("PC1", Day(2026, 3, 1), 256, DecimalNumber{80, 0}),
               Report("PC1", Day(2026, 5, 1), 512, DecimalNumber{80, 0})}),
        RowOf({Report("PC2", Day(2026, 1, 1), 512, DecimalNumber{80, 0}),
               Report("PC2", Day(2026, 5, 1), 512, DecimalNumber{40, 0})}),
        RowOf({Report("PC3", Day(2025, 11, 1), 512, DecimalNumber{80, 0}),
               Report("PC3", Day(2025, 12, 1), 256, DecimalNumber{80, 0})}),
        RowOf({rated("PC4", Day(2026, 3, 1), 2060, "Intel Pentium"),
               rated("PC4", Day(2026, 5, 1), 2135, "Intel Pentium")}),
        RowOf({rated("PC5", Day(2026, 3, 1), 2060, "Intel Pentium"), rated("PC5", Day(2026, 5, 1), 1990, "AMD K6")}),
        RowOf({Report("PC6", Day(2026, 1, 1), 512, DecimalNumber{80, 0}), more}),
    };
}

TEST_F(InventoryPageBrowser, MarksEveryComputerThatLostMemoryOrDiskWithinThePeriod) {
    // The view's third cell names the field that changed. The test for cells[2] passes over rows
    // with fewer cells, such as a spacer.
    const std::string look = std::string(kShown) + R"(
    var columns = shownColumns(), changed = columns.indexOf('changed');
    var rows = Array.prototype.slice.call(document.getElementById('@TableId@').tBodies[0].rows);
    var view = document.getElementById('@ChangesTableId@').tBodies[0].rows;
    return JSON.stringify({since: document.getElementById('@LostSinceId@').value, marked: rowNames('@LostClass@'),
      total: document.getElementById('@TotalLostId@').textContent,
      changed: rows.map(function (row) { return row.cells[0].textContent + ': ' + row.cells[changed].textContent; }),
      clockChanges: Array.prototype.filter.call(view, function (row) {
        return row.cells[2] && row.cells[2].textContent === 'clock';
      }).length});
  )";
    const auto asOf = Day(2026, 5, 15);
    // Without --stale, the 90 days before --as-of: from 14 February.
    const JsonValue ninety = Observed(PageOf(Losses(), inventory::Language::English, {asOf, std::nullopt}), look);
    // Counting back from 15 May, 15 days reach 30 April, 30 more 31 March and 31 more 28 February;
    // the remaining 14 of the 90 end on 14 February.
    EXPECT_EQ(ninety["since"].text, "2026-02-14");
    // PC1's loss of 1 March and PC2's of 1 May fall within the period, PC3's of 1 December before
    // it. PC6 only gained memory. PC1 is marked although its latest change, 256 to 512, is a gain.
    EXPECT_EQ(NamesOf(ninety["marked"]), (Names{"PC1", "PC2"}));
    EXPECT_EQ(ninety["total"].text, "2 lost memory or disk");
    // Memory and disks first; a moving rating is no change, another processor still is.
    EXPECT_EQ(NamesOf(ninety["changed"]), (Names{
                                              "PC1: ▼ lost memory 256 → 512",
                                              "PC2: ▼ lost disk 80 → 40",
                                              "PC3: memory 512 → 256",
                                              "PC4: ",
                                              "PC5: processor Intel Pentium → AMD K6",
                                              "PC6: memory 512 → 1024; IP 10.0.0.1 → 10.0.0.9",
                                          }));
    // PC4 went from 2060 to 2135 and PC5 from 2060 to 1990, both as ratings, and the other
    // computers keep the same clock, so the view lists no change of clock at all.
    EXPECT_EQ(ninety["clockChanges"].number, 0);
    // With --stale 30, the 30 days before: from 15 April.
    const JsonValue stale = Observed(PageOf(Losses(), inventory::Language::English, {asOf, 30}), look);
    EXPECT_EQ(stale["since"].text, "2026-04-15");
    // PC1's loss of 1 March is now before the start of the period, which leaves PC2's of 1 May.
    EXPECT_EQ(NamesOf(stale["marked"]), (Names{"PC2"}));
    // A day the reader sets; and the marked ones alone.
    const JsonValue set =
        Observed(PageOf(Losses(), inventory::Language::English, {asOf, std::nullopt}), std::string(kShown) + R"(
    var since = document.getElementById('@LostSinceId@');
    since.value = '2025-11-01';
    since.dispatchEvent(new Event('change'));
    var marked = rowNames('@LostClass@');
    document.getElementById('@LostOnlyId@').click();
    return JSON.stringify({marked: marked, only: rowNames()});
  )");
    // From 1 November 2025 on, PC3's loss of 1 December counts as well.
    EXPECT_EQ(NamesOf(set["marked"]), (Names{"PC1", "PC2", "PC3"}));
    // Without a class name rowNames lists every row drawn, so this shows that PC4, PC5 and PC6 are
    // gone from the table, not merely unmarked.
    EXPECT_EQ(NamesOf(set["only"]), (Names{"PC1", "PC2", "PC3"}));
}

TEST_F(InventoryPageBrowser, FollowsTheSystemsDarkSchemeAndWritesFiguresInThePagesLanguage) {
    // 3 * 1048576 MB is exactly 3 TB in steps of 1024. The disk is 550.1 GB, below 1000, so it
    // stays in GB and is rounded to 550.
    std::vector<TableRow> rows = {RowOf({Report("PC1", Day(2026, 1, 1), 3 * 1048576, DecimalNumber{5501, -1}),
                                         Report("PC1", Day(2026, 2, 1), 3 * 1048576, DecimalNumber{5501, -1})})};
    rows[0].record.system = "Microsoft Windows XP Professional x64 Edition версия 5.2 Service Pack 2";
    // Four digits, so that the thousands separator shows: a comma in English, a no-break space in
    // Russian.
    rows[0].ageDays = 1234;
    const std::string look = std::string(kShown) + R"(
    var columns = shownColumns(), cells = document.getElementById('@TableId@').tBodies[0].rows[0].cells;
    var labels = Array.prototype.map.call(document.querySelectorAll('.@BarClass@'), function (bar) {
      var label = bar.querySelector('.@LabelClass@');
      /* Up to 30 letters fit; a longer label shows whole on hover. */
      return {cut: label.scrollWidth > label.clientWidth && label.textContent.length <= 30,
              whole: bar.title === bar.getAttribute('@LabelAttribute@')};
    });
    return JSON.stringify({background: getComputedStyle(document.body).backgroundColor,
      age: cells[columns.indexOf('age')].textContent, memory: cells[columns.indexOf('memory')].textContent,
      disk: cells[columns.indexOf('disk')].textContent,
      cut: labels.filter(function (label) { return label.cut; }).length,
      whole: labels.every(function (label) { return label.whole; }) ? 'yes' : 'no'});
  )";
    const DevToolsCommand dark = {"Emulation.setEmulatedMedia",
                                  "{\"features\":[{\"name\":\"prefers-color-scheme\",\"value\":\"dark\"}]}"};
    // The light scheme is set explicitly too, so the white background doesn't depend on the
    // settings of the machine that runs the test.
    const DevToolsCommand light = {"Emulation.setEmulatedMedia",
                                   "{\"features\":[{\"name\":\"prefers-color-scheme\",\"value\":\"light\"}]}"};
    const JsonValue english = Observed(PageOf(rows), look, {light});
    EXPECT_EQ(english["background"].text, "rgb(255, 255, 255)");
    EXPECT_EQ(english["age"].text, "1,234 d");
    EXPECT_EQ(english["memory"].text, "3 TB");
    EXPECT_EQ(english["disk"].text, "550 GB");
    EXPECT_EQ(english["cut"].number, 0) << "a chart's label is not cut off";
    EXPECT_EQ(english["whole"].text, "yes") << "a bar's whole label on hover";
    const JsonValue russian = Observed(PageOf(rows, inventory::Language::Russian), look, {dark});
    // Only a background other than white is required, so the dark colour can be changed without
    // touching this test.
    EXPECT_NE(russian["background"].text, "rgb(255, 255, 255)");
    EXPECT_EQ(russian["age"].text, "1\u00a0234 дн.");
    EXPECT_EQ(russian["memory"].text, "3 Тб");
    EXPECT_EQ(russian["disk"].text, "550 Гб");
}

}  // namespace
