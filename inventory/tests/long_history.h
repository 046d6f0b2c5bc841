#pragma once
// One computer with a long run of distinct reports, for the page's tests and
// benchmark: report k was written k minutes after 2026-01-01 00:00:00, from
// the address 10.(k / 65536).(k / 256 % 256).(k % 256), with 256 MB of memory
// when k % 4 is 3 and 512 MB otherwise, into folder fNNN/ of the folders
// (consecutive reports in one folder) as NAME_kkkkkk.txt.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "inventory/table/table_row.h"

namespace inventory::testing {

inline ReportRecord LongHistoryReport(const std::string& computer, std::size_t k, std::size_t reports,
                                      std::size_t folders) {
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    ReportDate date{2026, 1, 1, 0, 0, 0, true};
    for (std::size_t days = k / 1440; days > 0; --days) {
        if (++date.day > kMonthDays[(date.month - 1) % 12]) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
    date.hour = static_cast<std::int8_t>(k % 1440 / 60);
    date.minute = static_cast<std::int8_t>(k % 60);
    ReportRecord r;
    r.computer = computer;
    r.date = date;
    r.system = "Microsoft Windows XP";
    r.processor = "Intel Pentium 4";
    r.memoryMB = k % 4 == 3 ? 256 : 512;
    r.diskGB = DecimalNumber{81, -1};
    r.ipAddress =
        "10." + std::to_string(k >> 16) + "." + std::to_string((k >> 8) & 255) + "." + std::to_string(k & 255);
    char file[64];
    std::snprintf(file, sizeof file, "f%03zu/%s_%06zu.txt", k * folders / reports, computer.c_str(), k);
    r.fileName = file;
    return r;
}

inline std::vector<ReportRecord> LongHistory(const std::string& computer, std::size_t reports,
                                             std::size_t folders = 100) {
    std::vector<ReportRecord> history;
    history.reserve(reports);
    for (std::size_t k = 0; k < reports; ++k) history.push_back(LongHistoryReport(computer, k, reports, folders));
    return history;
}

// The table's row of a computer with these distinct reports, oldest first.
inline TableRow RowOfHistory(std::vector<ReportRecord> reports) {
    TableRow row;
    row.record = reports.back();
    row.reports = reports.size();
    row.firstSeen = reports.front().date;
    if (reports.size() > 1) {
        row.previous = std::make_shared<const ReportRecord>(reports[reports.size() - 2]);
        row.history = std::make_shared<const std::vector<ReportRecord>>(std::move(reports));
    }
    return row;
}

}  // namespace inventory::testing
