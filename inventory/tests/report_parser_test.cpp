/*
 * Feeds report bytes to ParseReport and checks the three ways it can answer: a record, a record
 * with warnings, or a problem with its kind and message. Nearly all inputs are the typical report
 * with one line replaced or its end changed, so a failure points at one rule of the format. Parsed
 * is for input that must give no warning, ParsedWithWarnings for input that may, and the bad
 * reports call ParseReport directly because both helpers count a problem as a failure. Messages
 * are compared in their English form.
 */
#include <gtest/gtest.h>

#include <functional>

#include "inventory/parse/report_parser.h"
#include "inventory/text/cp1251.h"
#include "report_lines.h"
#include "support/cp1251.h"
#include "texts/literals.h"

namespace {

using inventory::ParsedReport;
using inventory::ParseReport;
using inventory::ReportProblem;
using inventory::ReportProblemKind;
using inventory::ReportRecord;
using inventory::testing::Joined;
using inventory::testing::TypicalLines;
using inventory::testing::TypicalReport;
using testing_support::Cp1251;

std::string English(const inventory::Message& message) { return MessageText(inventory::Language::English, message); }

// ADD_FAILURE records the failure and goes on, since gtest's ASSERT macros can't be used in a
// function that returns a value. The caller then gets a default ParsedReport, so its own checks
// may fail too; the first message is the one to read.
ParsedReport ParsedWithWarnings(const std::string& bytes) {
    auto parsed = ParseReport(bytes);
    if (!parsed.ok()) {
        ADD_FAILURE() << "not parsed: " << English(parsed.error().what);
        return {};
    }
    return parsed.value();
}

ReportRecord Parsed(const std::string& bytes) {
    ParsedReport parsed = ParsedWithWarnings(bytes);
    // gtest evaluates what is streamed only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(parsed.warnings.empty()) << English(parsed.warnings.front());
    return parsed.record;
}

// A missing date becomes a word, so one string comparison covers both a date and its absence.
std::string IsoDate(const ReportRecord& record) { return record.date ? record.date->IsoText() : "(none)"; }

std::string Line(const char* label, const std::string& value, const char* suffix = "") {
    return label + value + suffix;
}

// The line counts from 1, as in the parser's messages, and must be 1 to 10: the index isn't
// checked.
std::string WithLine(std::size_t line, const std::string& text) {
    std::vector<std::string> lines = TypicalLines();
    lines[line - 1] = text;
    return Joined(lines);
}

TEST(InventoryParser, ReadsEveryFieldOfATypicalReport) {
    const ReportRecord record = Parsed(TypicalReport());
    EXPECT_EQ(IsoDate(record), "2026-12-31 09:05:07");
    EXPECT_EQ(record.computer, "PC7");
    EXPECT_EQ(record.system, "Microsoft Windows XP версия 5.1");
    EXPECT_EQ(record.ipAddress, "192.168.0.7");
    EXPECT_EQ(record.processor, "Intel Intel(R) Pentium(R) 4 CPU 2.40GHz");
    EXPECT_EQ(record.clockMHz, 2400);
    EXPECT_FALSE(record.clockIsRating);
    EXPECT_EQ(record.memoryMB, 512u);
    ASSERT_TRUE(record.diskGB);
    EXPECT_EQ(record.diskGB->Text('.'), "120");
    // The parser is given bytes and no path, so the file's name stays empty here.
    EXPECT_EQ(record.fileName, "");
}

// One accepted form of one line, with the check of what it should become in the record.
struct Variant {
    const char* name;
    std::size_t line;  // from 1
    std::string text;
    std::function<void(const ReportRecord&)> check;
};

TEST(InventoryParser, ReadsEachFormALineTakes) {
    // Disk figures come out in gigabytes of 1000 megabytes, as exact decimals without needless
    // zeros: 540 megabytes is 0.54, 1,01 megabytes is 0.00101, and 1,23E3 gigabytes is 1230.
    // Either separator is read, and Text writes the one it is asked for. The control character
    // case gives its length, 8, because the text holds a zero byte that would otherwise end it;
    // each control character becomes a visible symbol.
    const Variant variants[] = {
        {"rating", 7, Line(texts::kReportRating, "98", texts::kReportRatingMHz),
         [](const ReportRecord& r) {
             EXPECT_EQ(r.clockMHz, 98);
             EXPECT_TRUE(r.clockIsRating);
         }},
        {"rating of a clock that did not advance", 7,
         Line(texts::kReportRating, texts::kClockNotMeasured, texts::kReportRatingMHz),
         [](const ReportRecord& r) {
             // The label alone decides that it is a rating, even where there is no figure to read.
             EXPECT_FALSE(r.clockMHz);
             EXPECT_TRUE(r.clockIsRating);
         }},
        {"registry value with all bits set", 7, Line(texts::kReportFrequency, "-1", texts::kReportMHz),
         [](const ReportRecord& r) {
             // The figure is signed: 32 set bits read as a signed number are -1, and that is kept
             // as a value, not taken for a missing one.
             EXPECT_EQ(r.clockMHz, -1);
             EXPECT_FALSE(r.clockIsRating);
         }},
        {"megabytes", 9, Line(texts::kReportDisks, "540", texts::kMegabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text('.'), "0.54"); }},
        {"decimal comma", 9, Line(texts::kReportDisks, "2,15", texts::kGigabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text('.'), "2.15"); }},
        {"decimal point", 9, Line(texts::kReportDisks, "2.15", texts::kGigabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text(','), "2,15"); }},
        {"scientific gigabytes", 9, Line(texts::kReportDisks, "1,23E3", texts::kGigabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text('.'), "1230"); }},
        {"scientific megabytes", 9, Line(texts::kReportDisks, "1E3", texts::kMegabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text('.'), "1"); }},
        {"small megabytes", 9, Line(texts::kReportDisks, "1,01", texts::kMegabytes),
         [](const ReportRecord& r) { EXPECT_EQ(r.diskGB->Text('.'), "0.00101"); }},
        {"no TCP/IP", 5, Line(texts::kReportAddress, texts::kNoTcpIp),
         [](const ReportRecord& r) { EXPECT_EQ(r.ipAddress, "нет TCP/IP"); }},
        {"Cyrillic computer name", 3, Line(texts::kReportComputer, Cp1251("БУХГАЛТЕРИЯ-Ёлка")),
         [](const ReportRecord& r) { EXPECT_EQ(r.computer, "БУХГАЛТЕРИЯ-Ёлка"); }},
        {"time left out at midnight", 1, Line(texts::kReportDateHeading, "01.01.2027"),
         [](const ReportRecord& r) { EXPECT_EQ(IsoDate(r), "2027-01-01"); }},
        {"control characters", 4, Line(texts::kReportSystem, std::string("XP\x1B[2J\0\x7F", 8)),
         [](const ReportRecord& r) { EXPECT_EQ(r.system, "XP␛[2J␀␡"); }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        std::vector<std::string> lines = TypicalLines();
        lines[variant.line - 1] = variant.text;
        // Parsed also fails on a warning, so each of these forms must be read without one.
        variant.check(Parsed(Joined(lines)));
    }
}

TEST(InventoryParser, ReadsAReportSavedBeforeAnyCollection) {
    // Labels and units stand with nothing between them, and all ten lines are there, so this is a
    // whole report and not a truncated or damaged one.
    const ReportRecord record = Parsed(Joined({
        texts::kReportDateHeading + std::string("04.12.2026 9:05:07"),
        std::string(33, '-'),
        texts::kReportComputer,
        texts::kReportSystem,
        texts::kReportAddress,
        texts::kReportProcessor,
        texts::kReportRating + std::string(texts::kReportRatingMHz),
        texts::kReportMemory + std::string(texts::kReportMegabytes),
        texts::kReportDisks + std::string(texts::kMegabytes),
        std::string(32, '-'),
    }));
    EXPECT_EQ(record.computer, "");
    EXPECT_EQ(record.system, "");
    EXPECT_EQ(record.ipAddress, "");
    EXPECT_EQ(record.processor, "");
    // A missing figure leaves the field without a value, so it can't be mistaken for a real 0; the
    // text fields above are just empty.
    EXPECT_FALSE(record.clockMHz);
    EXPECT_FALSE(record.memoryMB);
    EXPECT_FALSE(record.diskGB);
}

TEST(InventoryParser, TakesEveryLineEndACopyCanLeave) {
    const std::string unix = Joined(TypicalLines(), "\n");
    const std::string unended = TypicalReport().substr(0, TypicalReport().size() - 2);
    // Blank lines after the report give no warning, unlike other text there.
    const std::string blankTail = TypicalReport() + "\r\n\r\n";
    for (const std::string& text : {unix, unended, blankTail}) {
        // The last six bytes in hex tell which line end failed, as it wouldn't show in plain text.
        EXPECT_EQ(Parsed(text).computer, "PC7") << testing_support::Hex(text.substr(text.size() - 6));
    }
}

TEST(InventoryParser, ReadsAReportAnEditorSavedAgainAsUtf8) {
    std::string utf8;
    // Each line is converted before it is joined, so the bytes differ from the typical report only
    // in their encoding.
    for (const std::string& line : TypicalLines()) utf8 += inventory::Cp1251ToUtf8(line) + "\r\n";
    for (const std::string& text : {utf8, "\xEF\xBB\xBF" + utf8}) {
        const ReportRecord record = Parsed(text);
        EXPECT_EQ(record.system, "Microsoft Windows XP версия 5.1");
        EXPECT_EQ(record.memoryMB, 512u);
        EXPECT_EQ(IsoDate(record), "2026-12-31 09:05:07");
    }
}

TEST(InventoryParser, WarnsOfWhatItCantUseAndKeepsTheReport) {
    const struct {
        const char* name;
        std::string bytes;
        const char* warning;
        const char* date;
    } cases[] = {
        {"notes typed after the report", TypicalReport() + "moved to room 12\r\n", "text after line 10 ignored",
         "2026-12-31 09:05:07"},
        {"a second report after it", TypicalReport() + TypicalReport(), "text after line 10 ignored",
         "2026-12-31 09:05:07"},
        {"a date in no known form", WithLine(1, Line(texts::kReportDateHeading, "Sunday")),
         "report date not understood: \"Sunday\"", "(none)"},
        {"a date that can't be", WithLine(1, Line(texts::kReportDateHeading, "31.02.2026")),
         "report date not understood: \"31.02.2026\"", "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedReport parsed = ParsedWithWarnings(c.bytes);
        // This has to stop the test, because front() below needs an element.
        ASSERT_EQ(parsed.warnings.size(), 1u);
        EXPECT_EQ(English(parsed.warnings.front()), c.warning);
        EXPECT_EQ(parsed.record.computer, "PC7");
        EXPECT_EQ(IsoDate(parsed.record), c.date);
    }
}

struct BadCase {
    const char* name;
    std::string bytes;
    ReportProblemKind kind;
    const char* what;
};

TEST(InventoryParser, TellsWhatIsWrongWithABadReport) {
    std::vector<std::string> seven = TypicalLines();
    seven.resize(7);
    const BadCase cases[] = {
        {"empty file", "", ReportProblemKind::Empty, "empty report"},
        {"other text", "Shopping list\r\nmilk\r\n", ReportProblemKind::NotAReport, "not a report"},
        {"report saved again as UTF-8 and cut", "Данные на 31.12.2026\r\n", ReportProblemKind::Truncated,
         "truncated report: 1 of 10 lines"},
        {"cut after seven lines", Joined(seven), ReportProblemKind::Truncated, "truncated report: 7 of 10 lines"},
        {"cut inside line one", TypicalReport().substr(0, 12), ReportProblemKind::Truncated,
         "truncated report: 1 of 10 lines"},
        {"short rule", WithLine(2, std::string(32, '-')), ReportProblemKind::Damaged, "line 2 "},
        {"computer label lost", WithLine(3, "PC7"), ReportProblemKind::Damaged, "line 3 "},
        {"OS label in Latin letters", WithLine(4, "OC       : Windows"), ReportProblemKind::Damaged, "line 4 "},
        {"address out of range", WithLine(5, Line(texts::kReportAddress, "192.168.0.300")), ReportProblemKind::Damaged,
         "line 5 "},
        {"address with three parts", WithLine(5, Line(texts::kReportAddress, "192.168.0")), ReportProblemKind::Damaged,
         "line 5 "},
        {"clock figure not a number", WithLine(7, Line(texts::kReportFrequency, "2,4", texts::kReportMHz)),
         ReportProblemKind::Damaged, "line 7 "},
        {"frequency label with rating unit", WithLine(7, Line(texts::kReportFrequency, "98", texts::kReportRatingMHz)),
         ReportProblemKind::Damaged, "line 7 "},
        {"memory in gigabytes", WithLine(8, Line(texts::kReportMemory, "1", " Gb")), ReportProblemKind::Damaged,
         "line 8 "},
        {"memory figure not a number", WithLine(8, Line(texts::kReportMemory, "51x", texts::kReportMegabytes)),
         ReportProblemKind::Damaged, "line 8 "},
        {"disk unit unknown", WithLine(9, Line(texts::kReportDisks, "1", "TB")), ReportProblemKind::Damaged, "line 9 "},
        {"disk figure with two separators", WithLine(9, Line(texts::kReportDisks, "1,2,3", texts::kGigabytes)),
         ReportProblemKind::Damaged, "line 9 "},
        {"disk exponent without digits", WithLine(9, Line(texts::kReportDisks, "1,2E", texts::kGigabytes)),
         ReportProblemKind::Damaged, "line 9 "},
        {"disk figure too long to hold",
         WithLine(9, Line(texts::kReportDisks, std::string(30, '9'), texts::kGigabytes)), ReportProblemKind::Damaged,
         "line 9 "},
        {"closing rule missing", WithLine(10, "end"), ReportProblemKind::Damaged, "line 10 "},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        auto parsed = ParseReport(bad.bytes);
        // The test must stop here if the report was accepted, as there would be no error to read
        // below.
        ASSERT_FALSE(parsed.ok());
        const ReportProblem& problem = parsed.error();
        EXPECT_EQ(problem.kind, bad.kind);
        EXPECT_NE(English(problem.what).find(bad.what), std::string::npos) << English(problem.what);
    }
}

}  // namespace
