/*
 * Makes table rows for invented computers out of a seed. Rows calls Row for each index; Row draws
 * one to three reports, oldest first, through Report and DateOf, and fills the table row from that
 * history. The draws all come from the one state that Next advances, so adding, removing or
 * reordering a draw changes the values that follow. A fresh object with the same seed gives the
 * same rows, and a smaller count gives the beginning of a larger fleet, but a second call to Rows
 * goes on from the state the first one left.
 */
#pragma once
// A fleet as varied as a real one, made without the tool's reading: every
// computer's name, address, file and report time its own, systems,
// processors, memory and disks of many kinds, and a third of the computers
// with two or three distinct reports, some of which lost memory or disk.
// The same count gives the same fleet.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "inventory/table/table_row.h"

namespace inventory::bench {

class VariedFleet {
public:
    // Seed 0 still starts from the added constant. Next needs that, because a state of zero would
    // stay zero through its shifts.
    explicit VariedFleet(std::uint64_t seed) : state_(seed * 2862933555777941757ull + 3037000493ull) {}

    std::vector<TableRow> Rows(std::size_t count) {
        std::vector<TableRow> rows;
        rows.reserve(count);
        for (std::size_t i = 0; i < count; ++i) rows.push_back(Row(i));
        return rows;
    }

private:
    std::uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // From 0 to n - 1; n must not be 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

    ReportRecord Report(std::size_t i, std::int64_t day) {
        static constexpr const char* kDepartments[] = {"BUH", "OTK",   "SKLAD", "IT", "KADRY", "PLAN",  "CEH1", "CEH2",
                                                       "LAB", "KASSA", "SNAB",  "PR", "ОТДЕЛ", "СКЛАД", "ЦЕХ"};
        static constexpr const char* kSystems[] = {
            "Microsoft Windows 98 версия 4.10.2222",
            "Microsoft Windows 95 версия 4.0.950",
            "Microsoft Windows ME версия 4.90.3000",
            "Microsoft Windows NT версия 4.0 Service Pack 6",
            "Microsoft Windows 2000 версия 5.0 Service Pack 4",
            "Microsoft Windows XP версия 5.1 Service Pack 2",
            "Microsoft Windows XP версия 5.1 Service Pack 3",
            "Microsoft Windows Vista версия 6.0 Service Pack 2",
            "Microsoft Windows 7 версия 6.1 Service Pack 1",
            "Microsoft Windows 8.1 версия 6.3",
            "Microsoft Windows 10 версия 10.0.19045",
            "Microsoft Windows 11 версия 10.0.22631",
        };
        static constexpr const char* kProcessors[] = {
            "GenuineIntel Intel(R) Pentium(R) 4 CPU 2.40GHz",
            "GenuineIntel Intel(R) Pentium(R) 4 CPU 3.00GHz",
            "GenuineIntel Intel(R) Core(TM)2 Duo CPU E7500 @ 2.93GHz",
            "GenuineIntel Intel(R) Core(TM) i3-2120 CPU @ 3.30GHz",
            "GenuineIntel Intel(R) Core(TM) i5-3470 CPU @ 3.20GHz",
            "GenuineIntel Intel(R) Core(TM) i5-10400 CPU @ 2.90GHz",
            "GenuineIntel Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz",
            "GenuineIntel Intel(R) Celeron(R) CPU 2.66GHz",
            "GenuineIntel Intel(R) Xeon(R) CPU E5-2620 v4 @ 2.10GHz",
            "AuthenticAMD AMD Athlon(tm) XP 2000+",
            "AuthenticAMD AMD Athlon(tm) 64 X2 Dual Core Processor 4400+",
            "AuthenticAMD AMD Ryzen 5 3600 6-Core Processor",
            "AuthenticAMD AMD Sempron(tm) Processor 2800+",
            "Intel Pentium(r) II x86 Family 6 Model 5 Stepping 2",
            "Intel Celeron(r) x86 Family 6 Model 6 Stepping 0",
            "CyrixInstead 6x86MX",
        };
        static constexpr std::uint64_t kMemory[] = {32,   64,   96,   128,  192,  256,  384,  512,  760,   1023,
                                                    1024, 1536, 2048, 2052, 3072, 3584, 4096, 8192, 16384, 32768};
        ReportRecord r;
        char name[48];
        // The departments repeat every 15 computers, but the index keeps each name distinct: 12
        // gives ОТДЕЛ-00012. The Cyrillic names take two bytes a letter, which the buffer has room
        // for.
        std::snprintf(name, sizeof name, "%s-%05zu", kDepartments[i % std::size(kDepartments)], i);
        r.computer = name;
        const std::size_t system = Below(std::size(kSystems));
        r.system = kSystems[system];
        // The multiplier is odd, so indices below 16777216 each get an address of their own. Index
        // 1 leaves 0x3779B1, which is written as 10.55.121.177.
        const std::uint64_t address = i * 2654435761u % 16777216;
        r.ipAddress = Below(40) == 0 ? std::string("нет TCP/IP")
                                     : "10." + std::to_string(address >> 16) + "." +
                                           std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
        r.processor = kProcessors[Below(std::size(kProcessors))];
        // The first three systems in kSystems are the ones whose clock is a rating, so the order
        // of that list matters here.
        r.clockIsRating = system < 3;
        // A rating runs from 90 to 2489, any other clock from 233 to 3830 in steps of 33.
        r.clockMHz = r.clockIsRating ? 90 + Below(2400) : 233 + Below(110) * 33;
        r.memoryMB = kMemory[Below(std::size(kMemory))];
        // About one report in thirty has no disk figure.
        if (Below(30) != 0) r.diskGB = DecimalNumber{1 + Below(400000), -2};
        const std::int64_t seconds = static_cast<std::int64_t>(Below(86400));
        r.date = DateOf(day, seconds);
        char file[80];
        // The folder is the report's own year and month, so the date must be set before the name
        // is made.
        std::snprintf(file, sizeof file, "%04d-%02d/%s.txt", r.date->year, r.date->month, name);
        r.fileName = file;
        return r;
    }

    // 2024-01-01 plus day days, at the given second of the day.
    static ReportDate DateOf(std::int64_t day, std::int64_t second) {
        static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        ReportDate date{2024,
                        1,
                        1,
                        static_cast<std::int8_t>(second / 3600),
                        static_cast<std::int8_t>(second / 60 % 60),
                        static_cast<std::int8_t>(second % 60),
                        true};
        // Steps one day at a time from 1 January. Day 31 is 1 February, day 59 is 29 February 2024
        // and day 60 is 1 March. Taking every fourth year as a leap year holds for the few years
        // reached here.
        for (; day > 0; --day) {
            const bool leap = date.year % 4 == 0 && date.month == 2;
            if (++date.day > kMonthDays[date.month - 1] + (leap ? 1 : 0)) {
                date.day = 1;
                if (++date.month > 12) {
                    date.month = 1;
                    ++date.year;
                }
            }
        }
        return date;
    }

    TableRow Row(std::size_t i) {
        // Reports over 2024-01-01 to 2026-06-30, the newest against 2026-07-01.
        constexpr std::int64_t kDays = 911;
        const std::int64_t newest = static_cast<std::int64_t>(Below(kDays));
        // One computer in three gets two or three reports, the others one.
        const std::size_t reports = Below(3) == 0 ? 2 + Below(2) : 1;
        std::vector<ReportRecord> history;
        // Counts down so that the oldest report comes first. With three reports and the newest on
        // day 100 the days are 40, 70 and 100; days before the start are moved to day 0.
        for (std::size_t k = reports; k-- > 0;) {
            ReportRecord report = Report(i, std::max<std::int64_t>(0, newest - 30 * static_cast<std::int64_t>(k)));
            // A later report begins as a copy of the one before and takes only the date, the file
            // name and a few chosen figures from the fresh draw. The computer, system and
            // processor therefore stay those of the oldest report.
            if (!history.empty()) {
                // Mostly the same computer a month on: its memory, disk or address moved, if anything.
                ReportRecord next = history.back();
                next.date = report.date;
                next.fileName = report.fileName;
                if (Below(4) == 0) next.memoryMB = report.memoryMB;
                if (Below(6) == 0) next.diskGB = report.diskGB;
                if (Below(5) == 0) next.ipAddress = report.ipAddress;
                // A rating is drawn anew for every report, while any other clock stays as it was.
                if (next.clockIsRating) next.clockMHz = report.clockMHz;
                report = std::move(next);
            }
            history.push_back(std::move(report));
        }
        TableRow row;
        row.record = history.back();
        row.reports = history.size();
        row.firstSeen = history.front().date;
        // From 1 to 911 days. A newest report on day 820 is 91 days old and stale; one on day 821
        // is 90 days old and is not.
        row.ageDays = static_cast<std::int32_t>(kDays - newest);
        row.stale = *row.ageDays > 90;
        // A computer with a single report gets neither pointer. The history is moved away last,
        // after the record, the count, the first date and the previous report have been taken from
        // it.
        if (history.size() > 1) {
            row.previous = std::make_shared<const ReportRecord>(history[history.size() - 2]);
            row.history = std::make_shared<const std::vector<ReportRecord>>(std::move(history));
        }
        return row;
    }

    std::uint64_t state_;
};

}  // namespace inventory::bench
