/*
 * Writes HTML pages from rows made by hand and checks them in two ways. Some tests search the text
 * of the page for what must or must not be in it, such as escaped values, the content policy and
 * the totals. Others read the page back with PageTableOf and compare its cells, stale marks and
 * bar labels with the rows it was made from. The cells are compared with what the columns of
 * kColumns give for the same row, so a change to a column's text needs no change in those loops.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "inventory/output/page/html_writer.h"
#include "inventory/output/page/page_names.h"
#include "inventory/table/table_columns.h"
#include "page_data.h"
#include "table_rows.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportRecord;
using inventory::testing::PageOf;
using inventory::testing::PageTableOf;
using inventory::testing::RowsOf;
namespace names = inventory::page;

bool Holds(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

// The exact markup of one figure at the top, so a match ties the figure to its id and not just to
// the page.
std::string Total(const char* id, const std::string& figure) {
    return std::string("<b id=\"") + id + "\">" + figure + "</b>";
}

// A disk size is a whole number and a power of ten: {12, 1} is 120 GB and {54, -2} is 0.54 GB.
ReportRecord Computer(const std::string& name, std::uint64_t memoryMB, DecimalNumber diskGB) {
    ReportRecord record;
    record.computer = name;
    record.memoryMB = memoryMB;
    record.diskGB = diskGB;
    return record;
}

// Moves on by one character after each find, so overlapping matches count too: "aa" is in "aaa"
// twice.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(InventoryHtml, EscapesEveryValueFromAReport) {
    ReportRecord record;
    record.computer = "<script>alert(1)</script>";
    record.system = "Windows \"XP\" & 'more' \\ end";
    record.processor = "</td></tr><img src=x onerror=alert(2)><!--";
    // The length is given because the text holds a NUL, at which a plain literal would end: 23
    // bytes with the NUL and the last newline.
    record.ipAddress = std::string("NUL\0ESC\x1b[31mDEL\x7fTAB\tLF\n", 23);
    record.fileName = "a</SCRIPT >.txt";
    const std::string page = PageOf(RowsOf({record}));
    // Inside a script element "</script" in any letter case ends the element and "<!--" changes
    // how the rest is read, so none of these may be in the page as they stand, not even inside a
    // JSON string.
    for (const char* raw : {"<script>alert", "<img", "</td></tr><img", "<!--", "</SCRIPT", "\x1b", "\x7f"}) {
        EXPECT_FALSE(Holds(page, raw)) << raw;
    }
    // The string is built by count, since a literal "\0" would turn into an empty string.
    EXPECT_EQ(CountOf(page, std::string(1, '\0')), 0u);
    // The first rows' and the data's elements and the script's, nothing else ends a script.
    EXPECT_EQ(CountOf(page, "</script>"), 3u);
    // "<", ">" and "&" are written as JSON escapes: a JSON parser gives the same characters back,
    // while the HTML parser sees no tag.
    EXPECT_TRUE(Holds(page, R"("\u003cscript\u003ealert(1)\u003c/script\u003e")"));
    EXPECT_TRUE(Holds(page, R"("Windows \"XP\" \u0026 'more' \\ end")"));
    EXPECT_TRUE(Holds(page, R"("\u003c/td\u003e\u003c/tr\u003e\u003cimg src=x onerror=alert(2)\u003e\u003c!--")"));
    EXPECT_TRUE(Holds(page, R"("NUL\u0000ESC\u001b[31mDEL\u007fTAB\u0009LF\u000a")"));
    EXPECT_TRUE(Holds(page, R"("a\u003c/SCRIPT \u003e.txt")"));
}

// Each distinct text is in the page once and rows point at it: what the page
// shows must still be the CSV's cell in every column, texts repeated or not.
TEST(InventoryHtml, HoldsEveryCellAsTheTableWritesIt) {
    // Five rows that between them leave out each optional figure once: row 0 has no disk, row 1 no
    // clock, row 2 no date and row 3 no memory. Row 4 has no name and no address.
    std::vector<ReportRecord> records(5);
    const char* names[] = {"PC1", "pc1", "ПК-2", "PC1", ""};
    for (std::size_t i = 0; i < records.size(); ++i) {
        ReportRecord& record = records[i];
        record.computer = names[i];
        record.system = i % 2 ? "Microsoft Windows XP" : "Windows 98";
        record.ipAddress = i == 4 ? "" : "192.168.0." + std::to_string(i % 3);
        record.processor = i < 3 ? "Intel Celeron" : "";
        if (i != 1) record.clockMHz = 400 + 100 * static_cast<int>(i % 2);
        record.clockIsRating = i == 2;
        if (i != 3) record.memoryMB = i == 4 ? 64 : 2052;
        const DecimalNumber disks[] = {{54, -2}, {123, 1}, {54, -2}, {8, 1}, {5, 0}};
        // Gives 1230, 0.54, 80 and 5 for rows 1 to 4, so exponents above, below and at zero are
        // all written.
        if (i != 0) record.diskGB = disks[i];
        if (i != 2)
            record.date = inventory::ReportDate{2026, 12, static_cast<std::int8_t>(1 + i % 2), 7, 5, 41, i != 3};
        record.fileName = "share/" + std::to_string(i % 2) + ".txt";
    }
    std::vector<inventory::TableRow> rows = RowsOf(records);
    // The columns about earlier reports and age don't come from the record, so they are set on the
    // rows themselves.
    rows[1].reports = 0;
    rows[3].reports = 3;
    rows[3].firstSeen = inventory::ReportDate{2025, 1, 2, 0, 0, 0, false};
    // Record 3 has no memory figure, so an earlier report that had 256 must show as "memory 256 →
    // (none)".
    ReportRecord before = records[3];
    before.memoryMB = 256;
    rows[3].previous = std::make_shared<const ReportRecord>(before);
    // Rows 0 and 4 are judged and the others are not. The page must mark row 4 as stale and the
    // unjudged rows as not stale.
    rows[0].ageDays = 10;
    rows[0].stale = false;
    rows[4].ageDays = 400;
    rows[4].stale = true;

    const inventory::testing::PageTable table = PageTableOf(PageOf(rows));
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t c = 0; c < inventory::kColumns.size(); ++c) {
        const inventory::Column& column = inventory::kColumns[c];
        ASSERT_EQ(table.columns.at(c), column.id);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(table.rows[r][c], column.cell(rows[r], inventory::CellStyle{'.', inventory::Language::English}))
                << column.id << " of row " << r;
        }
    }
    // Fixed texts beside the loop above: that loop compares the page with the column's own
    // function, so a mistake in that function would pass it unseen.
    EXPECT_EQ(table.Column("memory"), (std::vector<std::string>{"2052", "2052", "2052", "", "64"}));
    EXPECT_EQ(table.Column("disk"), (std::vector<std::string>{"", "1230", "0.54", "80", "5"}));
    EXPECT_EQ(table.Column("changed"), (std::vector<std::string>{"", "", "", "memory 256 → (none)", ""}));
    EXPECT_EQ(table.stale, (std::vector<bool>{false, false, false, false, true}));
    // The bars group by rounded size, so 2052 MB counts as "2 GB", and a row without the figure
    // gets a group of its own.
    EXPECT_EQ(table.bars.at("Memory"), (std::vector<std::string>{"2 GB", "2 GB", "2 GB", "no figure", "64 MB"}));
    EXPECT_EQ(table.bars.at("Processor"),
              (std::vector<std::string>{"Intel Celeron", "Intel Celeron", "Intel Celeron", "unknown", "unknown"}));
}

// Rows past many batches of the pass and past one wave of them: each cell is
// where the table puts it, and the texts first met in one batch and met
// again in later ones keep one number, on any number of threads.
TEST(InventoryHtml, RowsMadeInBatchesOnManyThreadsGiveThePageOfOneThread) {
    // Past one wave on four threads: 4 x 4 batches of at most 4096 rows.
    std::vector<ReportRecord> records(70000);
    // One wave holds at most 16 x 4096 = 65536 rows, so 70000 leave at least 4464 for a second
    // one.
    for (std::size_t i = 0; i < records.size(); ++i) {
        ReportRecord& record = records[i];
        record.computer = "PC" + std::to_string(records.size() - i);  // not in collation order
        // Mixes texts that come back in every batch with some that are met once: row 5001 is no
        // multiple of 7 and 5001 % 5000 is 1, so it alone has "Windows 5001". The 300 addresses
        // below come back all through the table.
        record.system = i % 7 == 0 ? "Windows 98" : i % 5000 == 1 ? "Windows " + std::to_string(i) : "Windows XP";
        record.ipAddress = "10.0." + std::to_string(i % 300) + ".1";
        // Every third row has no figure, and the others have 128, 256, 1024 or 2048.
        if (i % 3 != 0) record.memoryMB = 64u << (i % 6);
        record.date = inventory::ReportDate{
            2026, static_cast<std::int8_t>(1 + i % 12), static_cast<std::int8_t>(1 + i % 28), 7, 5, 41, i % 2 == 0};
        record.fileName = record.computer + ".txt";
    }
    std::vector<inventory::TableRow> rows = RowsOf(records);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Ages run from 0 to 399 again and again, and 301 to 399 are stale, 99 in each 400 rows.
        rows[i].ageDays = static_cast<std::int32_t>(i % 400);
        rows[i].stale = i % 400 > 300;
    }
    std::ostringstream many;
    inventory::WorkerPool pool(4);
    inventory::WriteHtml(many, inventory::HeldRows(rows), pool, inventory::Language::English);
    // Compares the whole text, so the numbers given to the texts must not depend on which thread
    // finishes first.
    EXPECT_EQ(many.str(), PageOf(rows));

    const inventory::testing::PageTable table = PageTableOf(many.str());
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t c = 0; c < inventory::kColumns.size(); ++c) {
        const inventory::Column& column = inventory::kColumns[c];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // ASSERT and not EXPECT, so that one misplaced row ends the test and doesn't print a
            // failure for each cell after it.
            ASSERT_EQ(table.rows[r][c], column.cell(rows[r], inventory::CellStyle{'.', inventory::Language::English}))
                << column.id << " of row " << r;
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(table.stale[r], *rows[r].stale) << "row " << r;
}

TEST(InventoryHtml, LetsInOnlyItsOwnStyleAndScript) {
    const std::string page = PageOf(RowsOf({Computer("PC1", 512, DecimalNumber{12, 1})}));
    const std::size_t policyAt = page.find("Content-Security-Policy");
    // From the policy's name to the end of its tag, so that words in the script or the data can't
    // decide the checks below.
    const std::string policy = page.substr(policyAt, page.find('>', policyAt) - policyAt);
    EXPECT_FALSE(Holds(policy, "unsafe")) << policy;
    EXPECT_TRUE(Holds(policy, "script-src 'sha256-")) << policy;
    EXPECT_TRUE(Holds(policy, "style-src 'sha256-")) << policy;
    // The page's own script is the one without attributes, and the two data elements are counted
    // by their type. Together they are the three "</script>" that the escaping test counts.
    EXPECT_EQ(CountOf(page, "<script>"), 1u);
    EXPECT_EQ(CountOf(page, "<script type=\"application/json\""), 2u);
    EXPECT_EQ(CountOf(page, "<style>"), 1u);
    EXPECT_FALSE(Holds(page, " style=\"")) << "an inline style attribute is refused by the policy";
    // Ends at the first script, as code there may well hold text such as " one=", which the
    // pattern would take for an event attribute.
    const std::string markup = page.substr(0, page.find("<script"));
    EXPECT_FALSE(std::regex_search(markup, std::regex("\\son[a-z]+=")))
        << "an event attribute is refused by the policy";
}

TEST(InventoryHtml, ShowsTheTotalsAtTheTop) {
    // 512 + 64 = 576 MB and 120 + 0.54 = 120.54 GB. The empty record counts as a computer and adds
    // nothing to either sum.
    const std::string page = PageOf(RowsOf(
        {Computer("PC1", 512, DecimalNumber{12, 1}), Computer("PC2", 64, DecimalNumber{54, -2}), ReportRecord{}}));
    EXPECT_TRUE(Holds(page, Total(names::kTotalComputersId, "3")));
    EXPECT_TRUE(Holds(page, Total(names::kTotalMemoryId, "576")));
    EXPECT_TRUE(Holds(page, Total(names::kTotalDiskId, "120.54")));
    EXPECT_LT(page.find(names::kTotalComputersId), page.find("<table"));
}

TEST(InventoryHtml, MarksTheStaleComputersOnlyWhenAStaleAgeWasGiven) {
    std::vector<inventory::TableRow> rows =
        RowsOf({Computer("PC1", 64, DecimalNumber{1, 0}), Computer("PC2", 64, DecimalNumber{1, 0}),
                Computer("PC3", 64, DecimalNumber{1, 0})});
    // With no row judged, the page must leave out the marks, the total and the bars, and not show
    // zeros, which would read as "none is stale".
    const std::string unjudged = PageOf(rows);
    EXPECT_TRUE(PageTableOf(unjudged).stale.empty());
    EXPECT_FALSE(Holds(unjudged, std::string("id=\"") + names::kTotalStaleId + "\""));
    EXPECT_FALSE(Holds(unjudged, "Fresh / stale"));

    // Now every row is judged, and two of the three are stale.
    rows[0].stale = true;
    rows[1].stale = false;
    rows[2].stale = true;
    const std::string html = PageOf(rows);
    const inventory::testing::PageTable table = PageTableOf(html);
    EXPECT_EQ(table.stale, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Holds(html, Total(names::kTotalStaleId, "2")));
    EXPECT_EQ(table.bars.at("Fresh / stale"), (std::vector<std::string>{"stale", "fresh", "stale"}));
}

// Dates sort as their text, flags are yes / no, counts by value.
TEST(InventoryHtml, TellsThePageHowEachColumnSorts) {
    // The kinds stand in the table's head, so a page without rows shows them. The search takes the
    // two attributes together, so they must stay side by side and in this order.
    const std::string page = PageOf({});
    const std::pair<const char*, const char*> kinds[] = {
        {"computer", names::kTextKind}, {"date", names::kDateKind},      {"clock", names::kNumberKind},
        {"rating", names::kFlagKind},   {"reports", names::kNumberKind}, {"first-seen", names::kDateKind},
        {"changed", names::kTextKind},  {"age", names::kNumberKind},     {"stale", names::kFlagKind},
    };
    for (const auto& [id, kind] : kinds) {
        EXPECT_TRUE(Holds(page, std::string(names::kColumnAttribute) + "=\"" + id + "\" " + names::kKindAttribute +
                                    "=\"" + kind + "\""))
            << id;
    }
}

// Sums over no rows are written as "0" and not left empty, and the head still has every column.
TEST(InventoryHtml, AnEmptyTableStillMakesAPage) {
    const std::string page = PageOf({});
    EXPECT_TRUE(Holds(page, Total(names::kTotalComputersId, "0")));
    EXPECT_TRUE(Holds(page, Total(names::kTotalDiskId, "0")));
    EXPECT_EQ(PageTableOf(page).columns.size(), inventory::kColumns.size());
    EXPECT_TRUE(Holds(page, "<tbody>\n</tbody>"));
}

TEST(InventoryHtml, NeedsNothingFromTheNetwork) {
    std::string page = PageOf(RowsOf({Computer("PC1", 512, DecimalNumber{12, 1})}));
    EXPECT_TRUE(Holds(page, "default-src 'none'"));
    // The policy's hashes are Base64, which may hold "//".
    const std::size_t policy = page.find("Content-Security-Policy");
    // Cuts the policy out after it was checked, up to the end of its tag, so the search below
    // covers all the rest of the page. The spaces in " src=" and " href=" keep the match to whole
    // attribute names.
    page.erase(policy, page.find('>', policy) - policy);
    for (const char* reference : {"http:", "https:", "//", " src=", " href=", "@import", "url("}) {
        EXPECT_FALSE(Holds(page, reference)) << reference;
    }
}

}  // namespace
