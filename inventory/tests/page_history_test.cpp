#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "inventory/output/page/page_history.h"
#include "inventory/scan/inventory_reader.h"
#include "inventory/table/fleet_table.h"
#include "page_data.h"
#include "report_lines.h"
#include "texts/literals.h"

namespace {

// A report of the computer of the first of the month, with the memory given.
std::string Report(const std::string& computer, int month, const std::string& memoryMB) {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[0] = texts::kReportDateHeading + ("01.0" + std::to_string(month) + ".2026");
    lines[2] = texts::kReportComputer + computer;
    lines[7] = texts::kReportMemory + memoryMB + texts::kReportMegabytes;
    return inventory::testing::Joined(lines);
}

// The page's history data of the computers below inv, their rows made with
// their histories or not.
std::string HistoryOf(inventory::testing::FakeFileSystem& files, bool histories) {
    inventory::WorkerPool pool(3);
    inventory::ReadOptions options;
    options.recursive = true;
    inventory::Inventory read = ReadInventory(files, {"inv"}, options, pool, nullptr);
    const inventory::FleetTable table(read, inventory::RowDating{inventory::ReportDate{2027, 1, 1, 0, 0, 0, false}, {}},
                                      pool);
    std::vector<inventory::TableRow> rows(table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.Fill(i, rows[i], inventory::kRowWhole);
        if (histories) table.FillHistory(i, rows[i]);
    }
    std::string data;
    AppendHistoryData(data, inventory::HeldRows(rows), pool, inventory::Language::English);
    return data;
}

TEST(InventoryPageHistory, KeepsEveryDistinctReportInDateOrderAndEveryChange) {
    inventory::testing::FakeFileSystem files;
    // In path order: an older one, a copy of the newest that names its file,
    // PC2 seen once; pc1 is PC1 in other letter case.
    files.AddFile("inv/05/PC1.txt", Report("PC1", 5, "512"));
    files.AddFile("inv/05/PC2.txt", Report("PC2", 5, "256"));
    files.AddFile("inv/copy/PC1.txt", Report("PC1", 5, "512"));
    files.AddFile("inv/old/PC1.txt", Report("PC1", 3, "256"));
    files.AddFile("inv/old/pc1.txt", Report("pc1", 1, "512"));
    files.AddFile("inv/older/PC1.txt", Report("PC1", 3, "256"));
    EXPECT_EQ(HistoryOf(files, true),
              "{\"texts\":[\"2026-01-01\",\"old/\",\"pc1.txt\",\"pc1\",\"512\",\"120\",\"2400\","
              "\"Intel Intel(R) Pentium(R) 4 CPU 2.40GHz\",\"Microsoft Windows XP "
              "\xD0\xB2\xD0\xB5\xD1\x80\xD1\x81\xD0\xB8\xD1\x8F 5.1\","
              "\"192.168.0.7\",\"2026-03-01\",\"older/\",\"PC1.txt\",\"PC1\",\"256\",\"2026-05-01\",\"copy/\"],"
              // Row 0 (PC1): January, March, May, each with its memory, disk, clock,
              // processor, system, address and name; the last copy by path names the file.
              "\"reports\":[[0,0,1,2,3,4,5,6,7,8,9,3],[0,10,11,12,13,14,5,6,7,8,9,13],[0,15,16,12,13,4,5,6,7,8,9,13]],"
              // Newest first: May's memory back; March's memory down and the name's case.
              "\"changes\":[[2,0,14,4,0],[1,0,4,14,1],[1,6,3,13,0]]}");
}

TEST(InventoryPageHistory, WithoutHistoriesThePageHoldsNone) {
    inventory::testing::FakeFileSystem once;
    once.AddFile("inv/PC1.txt", Report("PC1", 5, "512"));
    EXPECT_EQ(HistoryOf(once, true), "{\"texts\":[],\"reports\":[],\"changes\":[]}");
    // Rows made without their histories give none, however many reports.
    inventory::testing::FakeFileSystem twice;
    twice.AddFile("inv/a.txt", Report("PC1", 5, "512"));
    twice.AddFile("inv/b.txt", Report("PC1", 3, "256"));
    EXPECT_EQ(HistoryOf(twice, false), "{\"texts\":[],\"reports\":[],\"changes\":[]}");
}

// Rows past many batches of the gathering and many chunks of the writing,
// whose dates, folders and values repeat from row to row: row r has
// 1 + r % 4 reports; its memory and processor change with every report, its
// name's case at the second; now and then the oldest or the newest is undated.
std::vector<inventory::TableRow> ManyHistories() {
    std::vector<inventory::TableRow> rows(6000);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<inventory::ReportRecord> reports(1 + r % 4);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            inventory::ReportRecord& report = reports[i];
            report.computer = (i == 1 && r % 5 == 0 ? "pc" : "PC") + std::to_string(r);
            const bool undated = (i == 0 && r % 11 == 3) || (i + 1 == reports.size() && r % 13 == 4);
            if (!undated) {
                report.date = inventory::ReportDate{
                    2026, static_cast<std::int8_t>(1 + (r + i) % 12), static_cast<std::int8_t>(1 + i), 9, 0, 0, true};
            }
            report.memoryMB = 256u << ((r + i) % 3);
            report.processor = i % 2 == 0 ? "Intel" : "Cyrix";
            report.fileName = "m" + std::to_string(i) + "/PC" + std::to_string(r) + ".txt";
        }
        rows[r].record = reports.back();
        rows[r].reports = reports.size();
        rows[r].history = std::make_shared<const std::vector<inventory::ReportRecord>>(std::move(reports));
    }
    return rows;
}

std::string DataOf(const std::vector<inventory::TableRow>& rows, unsigned threads) {
    inventory::WorkerPool pool(threads);
    std::string data;
    AppendHistoryData(data, inventory::HeldRows(rows), pool, inventory::Language::English);
    return data;
}

std::string DateText(const inventory::ReportRecord& report) {
    if (!report.date) return "";
    char text[32];
    std::snprintf(text, sizeof text, "2026-%02d-%02d 09:00:00", report.date->month, report.date->day);
    return text;
}

TEST(InventoryPageHistory, ManyRowsTellEachReportAndChangeWithEachTextOnceInTheOrderMet) {
    const std::vector<inventory::TableRow> rows = ManyHistories();
    const std::string data = DataOf(rows, 4);
    EXPECT_EQ(data, DataOf(rows, 1));

    // The reports as the rows hold them, and the changes newest first (the
    // undated last), ties in the order of the rows and, within a row, newest first.
    std::vector<std::string> reports;
    struct Change {
        int date;  // month and day; -1 without a date
        std::string text;
    };
    std::vector<Change> changes;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<inventory::ReportRecord>& history = *rows[r].history;
        if (history.size() < 2) continue;
        const std::size_t first = reports.size();
        for (const inventory::ReportRecord& report : history) {
            // Then memory, disk, clock, processor, system, address and name.
            reports.push_back(std::to_string(r) + "|" + DateText(report) + "|" + report.fileName.substr(0, 3) + "|" +
                              report.fileName.substr(3) + "|" + report.computer + "|" +
                              std::to_string(*report.memoryMB) + "|||" + report.processor.str() + "|||" +
                              report.computer);
        }
        for (std::size_t i = history.size() - 1; i > 0; --i) {
            const inventory::ReportRecord& was = history[i - 1];
            const inventory::ReportRecord& now = history[i];
            const int date = now.date ? now.date->month * 100 + now.date->day : -1;
            const std::string after = std::to_string(first + i) + "|";
            changes.push_back({date, after + "0|" + std::to_string(*was.memoryMB) + "|" +
                                         std::to_string(*now.memoryMB) +
                                         (*now.memoryMB < *was.memoryMB ? "|1" : "|0")});
            changes.push_back({date, after + "3|" + was.processor.str() + "|" + now.processor.str() + "|0"});
            if (was.computer != now.computer) {
                changes.push_back({date, after + "6|" + was.computer + "|" + now.computer + "|0"});
            }
        }
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.date > b.date; });

    const inventory::testing::JsonValue told = inventory::testing::JsonOf(data);
    const auto& texts = told["texts"].items;
    std::set<std::string> distinct;
    for (const auto& text : texts) distinct.insert(text.text);
    EXPECT_EQ(distinct.size(), texts.size()) << "a text told twice";
    // Each number is one met before or the next one.
    std::size_t met = 0;
    bool inOrderMet = true;
    const auto text = [&](const inventory::testing::JsonValue& number) {
        const auto n = static_cast<std::size_t>(number.number);
        inOrderMet = inOrderMet && n <= met;
        if (n == met) ++met;
        return texts.at(n).text;
    };
    std::vector<std::string> toldReports;
    for (const auto& report : told["reports"].items) {
        std::string line = std::to_string(static_cast<std::size_t>(report[0].number));
        for (std::size_t field = 1; field < 12; ++field) line += "|" + text(report[field]);
        toldReports.push_back(line);
    }
    ASSERT_EQ(toldReports.size(), reports.size());
    for (std::size_t r = 0; r < reports.size(); ++r) ASSERT_EQ(toldReports[r], reports[r]) << "report " << r;
    std::vector<std::string> toldChanges;
    for (const auto& change : told["changes"].items) {
        std::string line = std::to_string(static_cast<std::size_t>(change[0].number)) + "|" +
                           std::to_string(static_cast<int>(change[1].number));
        for (std::size_t value = 2; value < 4; ++value) line += "|" + text(change[value]);
        toldChanges.push_back(line + "|" + std::to_string(static_cast<int>(change[4].number)));
    }
    ASSERT_EQ(toldChanges.size(), changes.size());
    for (std::size_t c = 0; c < changes.size(); ++c) ASSERT_EQ(toldChanges[c], changes[c].text) << "change " << c;
    EXPECT_TRUE(inOrderMet) << "a text numbered before it was met";
    EXPECT_EQ(met, texts.size());
}

}  // namespace
