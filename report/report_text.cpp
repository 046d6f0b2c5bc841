#include "report/report_text.h"

#include "texts/literals.h"

namespace report {

std::string DateTimeText(const platform::LocalTime& time, platform::Locale& locale) {
    std::string text = locale.ShortDate(time);
    if (time.hour != 0 || time.minute != 0 || time.second != 0 || time.milliseconds != 0) {
        text += " " + locale.LongTime(time);
    }
    return text;
}

std::string BuildReport(const collect::Summary& summary, const platform::LocalTime& now, platform::Locale& locale) {
    const std::string clockLine = summary.RegMHz != 0
                                      ? texts::kReportFrequency + summary.clock.Text() + texts::kReportMHz
                                      : texts::kReportRating + summary.clock.Text() + texts::kReportRatingMHz;
    const std::string lines[] = {
        texts::kReportDateHeading + DateTimeText(now, locale),
        std::string(33, '-'),
        texts::kReportComputer + summary.computerName.Text(),
        texts::kReportSystem + summary.system.Text(),
        texts::kReportAddress + summary.ipAddress.Text(),
        texts::kReportProcessor + summary.processor.Text(),
        clockLine,
        texts::kReportMemory + summary.memory.Text() + texts::kReportMegabytes,
        texts::kReportDisks + summary.diskTotal.Text() + summary.diskUnit.Text(),
        std::string(32, '-'),
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace report
