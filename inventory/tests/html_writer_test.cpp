#include <gtest/gtest.h>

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

TEST(InventoryHtml, EscapesEveryValueFromAReport) {
    ReportRecord record;
    record.computer = "<script>alert(1)</script>";
    record.system = "Windows \"XP\" & 'more'";
    record.processor = "</td></tr><img src=x onerror=alert(2)>";
    record.fileName = "a<b>.txt";
    const std::string page = PageOf(RowsOf({record}));
    EXPECT_FALSE(Holds(page, "<script>alert"));
    EXPECT_FALSE(Holds(page, "<img"));
    EXPECT_TRUE(Holds(page, "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"));
    EXPECT_TRUE(Holds(page, "<td>Windows &quot;XP&quot; &amp; &#39;more&#39;</td>"));
    EXPECT_TRUE(Holds(page, "<td>a&lt;b&gt;.txt</td>"));
}

TEST(InventoryHtml, ShowsTheTotalsAtTheTop) {
    const std::string page = PageOf(RowsOf({Computer("PC1", 512, DecimalNumber{12, 1}),
                                               Computer("PC2", 64, DecimalNumber{54, -2}), ReportRecord{}}));
    EXPECT_TRUE(Holds(page, "<b id=\"total-computers\">3</b>"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-memory\">576</b>"));
    EXPECT_TRUE(Holds(page, "<b id=\"total-disk\">120.54</b>"));
    EXPECT_LT(page.find("total-computers"), page.find("<table"));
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
