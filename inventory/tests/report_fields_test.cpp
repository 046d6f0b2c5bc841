#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/output/page/page_names.h"
#include "inventory/parse/report_fields.h"
#include "page_data.h"
#include "report_lines.h"
#include "support/cp1251.h"
#include "texts/literals.h"
#include "tool_run.h"

namespace {

using inventory::ReportField;
using testing_support::Cp1251;

// The lines of a CSV file, each as its cells.
std::vector<std::vector<std::string>> CsvLines(const std::string& csv) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line(1);
    bool quoted = false;
    for (std::size_t i = csv.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
            line.back() += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            line.emplace_back();
        } else if (!quoted && c == '\r') {
            lines.push_back(line);
            line.assign(1, std::string());
            ++i;  // past the line feed
        } else {
            line.back() += c;
        }
    }
    return lines;
}

// The text of the page's element of that id, up to the next tag.
std::string ElementText(const std::string& page, const std::string& id) {
    const std::string start = "id=\"" + id + "\">";
    const std::size_t at = page.find(start);
    if (at == std::string::npos) return "(no element " + id + ")";
    const std::size_t text = at + start.size();
    return page.substr(text, page.find('<', text) - text);
}

// One field's report line bent: what the newer report says instead of the
// typical one, and what each output then shows.
struct Case {
    ReportField field;
    std::size_t line;  // from 1
    std::string text;
    const char* column;  // its column's id
    const char* cell;    // the newer report's cell there
    const char* change;  // its name in the changes; none where it isn't one
    const char* decrease;
    bool checked;  // the scheduled check (--decreases-since) tells its decrease
    // Its total in the page's header, in the element of that id; none where
    // it isn't summed.
    const char* totalId;
    const char* total;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {ReportField::Computer, 3, texts::kReportComputer + std::string("pc7"), "computer", "pc7", "name", "no", false,
         nullptr, nullptr},
        {ReportField::Date, 1, texts::kReportDateHeading + std::string("01.01.2027 10:00:00"), "date",
         "2027-01-01 10:00:00", nullptr, nullptr, false, nullptr, nullptr},
        {ReportField::System, 4, texts::kReportSystem + Cp1251("Microsoft Windows 7 версия 6.1"), "os",
         "Microsoft Windows 7 версия 6.1", "os", "no", false, nullptr, nullptr},
        {ReportField::Address, 5, texts::kReportAddress + std::string("10.0.0.7"), "ip", "10.0.0.7", "ip", "no", false,
         nullptr, nullptr},
        {ReportField::Processor, 6, texts::kReportProcessor + std::string("AMD Athlon(tm) XP 2400+"), "processor",
         "AMD Athlon(tm) XP 2400+", "processor", "no", false, nullptr, nullptr},
        {ReportField::Clock, 7, texts::kReportFrequency + std::string("1800") + texts::kReportMHz, "clock", "1800",
         "clock", "yes", false, nullptr, nullptr},
        // The timed loop's rating moves with the load: no change of the clock.
        {ReportField::Rating, 7, texts::kReportRating + std::string("2400") + texts::kReportRatingMHz, "rating", "yes",
         nullptr, nullptr, false, nullptr, nullptr},
        {ReportField::Memory, 8, texts::kReportMemory + std::string("256") + texts::kReportMegabytes, "memory", "256",
         "memory", "yes", true, inventory::page::kTotalMemoryId, "256"},
        {ReportField::Disk, 9, texts::kReportDisks + std::string("80") + texts::kGigabytes, "disk", "80", "disk", "yes",
         true, inventory::page::kTotalDiskId, "80"},
    };
    return cases;
}

// Two reports of one computer that differ in one field alone: they are two
// reports, not copies of one (the fingerprint); the newer's value comes back
// from where the table keeps it into its column, in the CSV file and on the
// page (which fills each column with only what it reads); the changes list
// it where it counts as a change, and the scheduled check where it looks at
// its decrease; and where the table sums it, the page's header shows its
// total. A field of the table without a case here fails.
TEST(InventoryReportFields, EachFieldReachesEveryOutput) {
    for (std::size_t f = 0; f < inventory::kReportFieldCount; ++f) {
        const auto field = static_cast<ReportField>(f);
        const Case* found = nullptr;
        for (const Case& c : Cases()) found = c.field == field ? &c : found;
        if (found == nullptr) {
            ADD_FAILURE() << "no case for the field of column " << inventory::TraitsOf(field).column;
            continue;
        }
        const Case& c = *found;
        SCOPED_TRACE(c.column);
        std::vector<std::string> lines = inventory::testing::TypicalLines();
        lines[c.line - 1] = c.text;
        inventory::testing::FakeFileSystem files;
        files.AddFile("share/a.txt", inventory::testing::TypicalReport());
        files.AddFile("share/b.txt", inventory::testing::Joined(lines));  // of the same date, later by path
        const inventory::testing::Outcome run =
            inventory::testing::RunTool(files,
                                        {"--lang", "en", "--csv", "t.csv", "--html", "t.html", "--changes",
                                         "changes.csv", "--decreases-since", "2026-01-01", "share"},
                                        inventory::testing::TestHost());
        ASSERT_EQ(run.status, c.checked ? 3 : 0) << run.err;
        // The check's lines, each as its computer and field (old, new and date follow).
        std::vector<std::string> told;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) {
            const std::size_t field = line.find('\t');
            if (field != std::string::npos) told.push_back(line.substr(0, line.find('\t', field + 1)));
        }
        EXPECT_EQ(told,
                  c.checked ? std::vector<std::string>{"PC7\t" + std::string(c.change)} : std::vector<std::string>{});

        const std::string page = files.Written("t.html").value_or("");
        const inventory::testing::PageTable table = inventory::testing::PageTableOf(page);
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.Column(c.column), std::vector<std::string>{c.cell});
        EXPECT_EQ(table.Column("reports"), std::vector<std::string>{"2"});

        const auto csv = CsvLines(files.Written("t.csv").value_or(""));
        ASSERT_EQ(csv.size(), 2u);
        ASSERT_EQ(csv[1].size(), table.columns.size());
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            EXPECT_EQ(csv[1][column], table.rows[0][column]) << table.columns[column];
        }

        const auto changes = CsvLines(files.Written("changes.csv").value_or(""));
        ASSERT_FALSE(changes.empty());
        if (c.change == nullptr) {
            EXPECT_EQ(changes.size(), 1u);
        } else {
            ASSERT_EQ(changes.size(), 2u);
            ASSERT_EQ(changes[1].size(), 6u);
            EXPECT_EQ(changes[1][2], c.change);
            EXPECT_EQ(changes[1][5], c.decrease);
        }

        if (c.total != nullptr) {
            EXPECT_EQ(ElementText(page, c.totalId), c.total);
        }
    }
}

}  // namespace
