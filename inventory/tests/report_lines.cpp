/*
 * Makes the bytes of a well-formed report in two steps, lines first and joining second, so that a
 * test can replace one element in between; TypicalReport is the same with nothing replaced.
 */
#include "report_lines.h"

#include "support/cp1251.h"
#include "texts/literals.h"

namespace inventory::testing {

using testing_support::Cp1251;

std::vector<std::string> TypicalLines() {
    return {
        texts::kReportDateHeading + std::string("31.12.2026 9:05:07"),
        std::string(33, '-'),
        texts::kReportComputer + std::string("PC7"),
        texts::kReportSystem + Cp1251("Microsoft Windows XP версия 5.1"),
        texts::kReportAddress + std::string("192.168.0.7"),
        texts::kReportProcessor + std::string("Intel Intel(R) Pentium(R) 4 CPU 2.40GHz"),
        texts::kReportFrequency + std::string("2400") + texts::kReportMHz,
        texts::kReportMemory + std::string("512") + texts::kReportMegabytes,
        texts::kReportDisks + std::string("120") + texts::kGigabytes,
        std::string(32, '-'),
    };
}

std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
    std::string text;
    // The last line gets its lineEnd too, so TypicalReport ends in a carriage return and line
    // feed; no lines give an empty text.
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

std::string TypicalReport() { return Joined(TypicalLines()); }

}  // namespace inventory::testing
