#include <gtest/gtest.h>

#include <regex>

#include "inventory/html_writer.h"
#include "table_rows.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportRecord;
using inventory::testing::PageOf;
using inventory::testing::RowsOf;

bool Holds(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

ReportRecord Computer(const std::string& name, std::uint64_t memoryMB, DecimalNumber diskGB) {
    ReportRecord record;
    record.computer = name;
    record.memoryMB = memoryMB;
    record.diskGB = diskGB;
    return record;
}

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
    record.ipAddress = std::string("NUL\0ESC\x1b[31mDEL\x7fTAB\tLF\n", 23);
    record.fileName = "a</SCRIPT >.txt";
    const std::string page = PageOf(RowsOf({record}));
    for (const char* raw : {"<script>alert", "<img", "</td></tr><img", "<!--", "</SCRIPT", "\x1b", "\x7f"}) {
        EXPECT_FALSE(Holds(page, raw)) << raw;
    }
    EXPECT_EQ(CountOf(page, std::string(1, '\0')), 0u);
    // The data's element and the script's, nothing else ends a script.
    EXPECT_EQ(CountOf(page, "</script>"), 2u);
    EXPECT_TRUE(Holds(page, R"("\u003cscript\u003ealert(1)\u003c/script\u003e")"));
    EXPECT_TRUE(Holds(page, R"("Windows \"XP\" \u0026 'more' \\ end")"));
    EXPECT_TRUE(Holds(page, R"("\u003c/td\u003e\u003c/tr\u003e\u003cimg src=x onerror=alert(2)\u003e\u003c!--")"));
    EXPECT_TRUE(Holds(page, R"("NUL\u0000ESC\u001b[31mDEL\u007fTAB\u0009LF\u000a")"));
    EXPECT_TRUE(Holds(page, R"("a\u003c/SCRIPT \u003e.txt")"));
}

TEST(InventoryHtml, LetsInOnlyItsOwnStyleAndScript) {
    const std::string page = PageOf(RowsOf({Computer("PC1", 512, DecimalNumber{12, 1})}));
    const std::size_t policyAt = page.find("Content-Security-Policy");
    const std::string policy = page.substr(policyAt, page.find('>', policyAt) - policyAt);
    EXPECT_FALSE(Holds(policy, "unsafe")) << policy;
    EXPECT_TRUE(Holds(policy, "script-src 'sha256-")) << policy;
    EXPECT_TRUE(Holds(policy, "style-src 'sha256-")) << policy;
    EXPECT_EQ(CountOf(page, "<script>"), 1u);
    EXPECT_EQ(CountOf(page, "<script type=\"application/json\""), 1u);
    EXPECT_EQ(CountOf(page, "<style>"), 1u);
    EXPECT_FALSE(Holds(page, " style=\"")) << "an inline style attribute is refused by the policy";
    const std::string markup = page.substr(0, page.find("<script"));
    EXPECT_FALSE(std::regex_search(markup, std::regex("\\son[a-z]+=")))
        << "an event attribute is refused by the policy";
}

TEST(InventoryHtml, ShowsTheTotalsAtTheTop) {
    const std::string page = PageOf(RowsOf(
        {Computer("PC1", 512, DecimalNumber{12, 1}), Computer("PC2", 64, DecimalNumber{54, -2}), ReportRecord{}}));
    EXPECT_TRUE(Holds(page, "<b id=\"total-computers\">3</b>"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-memory\">576</b>"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-disk\">120.54</b>"));
    EXPECT_LT(page.find("total-computers"), page.find("<table"));
}

TEST(InventoryHtml, MarksTheStaleComputersOnlyWhenAStaleAgeWasGiven) {
    std::vector<inventory::TableRow> rows =
        RowsOf({Computer("PC1", 64, DecimalNumber{1, 0}), Computer("PC2", 64, DecimalNumber{1, 0}),
                Computer("PC3", 64, DecimalNumber{1, 0})});
    const std::string unjudged = PageOf(rows);
    EXPECT_FALSE(Holds(unjudged, "\"stale\":"));
    EXPECT_FALSE(Holds(unjudged, "id=\"total-stale\""));
    EXPECT_FALSE(Holds(unjudged, "Fresh / stale"));

    rows[0].stale = true;
    rows[1].stale = false;
    rows[2].stale = true;
    const std::string page = PageOf(rows);
    EXPECT_TRUE(Holds(page, "\"stale\":[1,0,1]"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-stale\">2</b>"));
    EXPECT_TRUE(Holds(page, R"({"title":"Fresh / stale","bars":["fresh","stale"],"rows":[1,0,1]})"));
}

// Dates sort as their text, flags are yes / no, counts by value.
TEST(InventoryHtml, TellsThePageHowEachColumnSorts) {
    const std::string page = PageOf({});
    const std::pair<const char*, const char*> kinds[] = {
        {"computer", "text"},   {"date", "date"},    {"clock", "number"}, {"rating", "flag"}, {"reports", "number"},
        {"first-seen", "date"}, {"changed", "text"}, {"age", "number"},   {"stale", "flag"},
    };
    for (const auto& [id, kind] : kinds) {
        EXPECT_TRUE(Holds(page, "data-column=\"" + std::string(id) + "\" data-kind=\"" + kind + "\"")) << id;
    }
}

TEST(InventoryHtml, AnEmptyTableStillMakesAPage) {
    const std::string page = PageOf({});
    EXPECT_TRUE(Holds(page, "<b id=\"total-computers\">0</b>"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-disk\">0</b>"));
    EXPECT_TRUE(Holds(page, "<tbody>\n</tbody>"));
}

TEST(InventoryHtml, NeedsNothingFromTheNetwork) {
    const std::string page = PageOf(RowsOf({Computer("PC1", 512, DecimalNumber{12, 1})}));
    for (const char* reference : {"http:", "https:", "//", " src=", " href=", "@import", "url("}) {
        EXPECT_FALSE(Holds(page, reference)) << reference;
    }
    EXPECT_TRUE(Holds(page, "default-src 'none'"));
}

}  // namespace
