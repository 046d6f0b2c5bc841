/*
 * Checks that a record packed into a StoredReport comes back unchanged and that its key orders
 * computers without regard to case. The first test stores each record, fills a fresh one from it
 * and compares the two through Described, one string that holds all the values. The second stores
 * pairs of names and compares their keys with each operator. Each test keeps one arena and one
 * interner, declared before the reports that are made with them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "inventory/scan/stored_report.h"

namespace {

using inventory::DecimalNumber;
using inventory::ReportDate;
using inventory::ReportRecord;
using inventory::StoredReport;

// Every value of a record, so that two records compare whole.
std::string Described(const ReportRecord& record) {
    // A missing date, clock or memory is written as a dash and a missing disk as nothing, so
    // absent differs from zero. Typical ends in |2400|512|12e1.
    std::ostringstream text;
    text << record.computer << "|" << (record.date ? record.date->IsoText() : "-") << "|" << record.system << "|"
         << record.ipAddress << "|" << record.processor << "|"
         << (record.clockMHz ? std::to_string(*record.clockMHz) : "-") << (record.clockIsRating ? " rated" : "") << "|"
         << (record.memoryMB ? std::to_string(*record.memoryMB) : "-") << "|";
    // Digits and exponent are written apart: 12e1 and 120e0 are told apart even if they stand for
    // the same amount.
    if (record.diskGB) text << record.diskGB->digits << "e" << record.diskGB->exponent;
    return text.str();
}

ReportRecord Typical() {
    ReportRecord record;
    record.computer = "PC7";
    record.date = ReportDate{2026, 12, 31, 23, 59, 58, true};
    record.system = "Microsoft Windows XP";
    record.ipAddress = "192.168.0.7";
    record.processor = "Intel Pentium 4";
    record.clockMHz = 2400;
    record.memoryMB = 512;
    record.diskGB = DecimalNumber{12, 1};
    return record;
}

TEST(InventoryStoredReport, GivesBackEveryValueAndThePathItWasKeptWith) {
    // Long enough to show up any length kept in too few bits for it or any text cut short.
    const std::string longText(20000, 'x');
    struct Case {
        const char* what;
        ReportRecord record;
        std::string fileName;
    };
    std::vector<Case> cases;
    cases.push_back({"typical", Typical(), "PC7_inv.txt"});
    // Has no date, figures or file name, only empty texts: the other end from the extremes below.
    ReportRecord bare;
    bare.computer = "";
    cases.push_back({"nothing there, the path given being the file", bare, ""});
    ReportRecord extremes = Typical();
    extremes.date = ReportDate{1930, 1, 1, 0, 0, 0, false};
    // The limits of each type, so that a figure stored in fewer bits than it has here would come
    // back changed.
    extremes.clockMHz = INT64_MIN;
    extremes.clockIsRating = true;
    extremes.memoryMB = UINT64_MAX;
    extremes.diskGB = DecimalNumber{UINT64_MAX, INT_MIN};
    cases.push_back({"the widest figures", extremes, "x.txt"});
    ReportRecord large = Typical();
    large.clockMHz = INT64_MAX;
    // Zero memory must come back as 0, not as a dash.
    large.memoryMB = 0;
    large.diskGB = DecimalNumber{0, 0};
    large.ipAddress.clear();
    cases.push_back({"zeros, the largest clock, no address", large, "x.txt"});
    ReportRecord negative = Typical();
    negative.clockMHz = -1;
    // The exponent lies below -32768 and so doesn't fit 16 bits.
    negative.diskGB = DecimalNumber{54, -70003};
    cases.push_back({"small figures below zero", negative, "x.txt"});
    ReportRecord wide = Typical();
    // Cyrillic capitals ahead of a long tail: the lower-case key differs from the name, and both
    // are long.
    wide.computer = "ПК-" + longText;
    wide.ipAddress = longText;
    wide.system = longText;
    cases.push_back({"long texts, the name's key kept", wide, longText + ".txt"});
    ReportRecord partly = Typical();
    partly.date.reset();
    partly.clockMHz.reset();
    partly.memoryMB.reset();
    cases.push_back({"some figures and no date", partly, "Отчёт.txt"});

    // Shared by all the cases, so a later report is stored beside the texts of earlier ones.
    inventory::TextArena arena;
    inventory::TextInterner texts;
    for (const Case& c : cases) {
        // The key holds the name in the platform's own path characters, so the name is converted
        // before it is stored and compared.
        const std::filesystem::path::string_type name = std::filesystem::path(c.fileName).native();
        const StoredReport stored(c.record, inventory::PathKey{17, name}, 99, arena, texts);
        ReportRecord back;
        // A disk left over from earlier: for the record without one, FillRecord has to clear it,
        // or Described would end in 1e1 instead of nothing.
        back.diskGB = DecimalNumber{1, 1};
        FillRecord(stored, back, true);
        EXPECT_EQ(Described(back), Described(c.record)) << c.what;
        EXPECT_EQ(stored.computer(), c.record.computer) << c.what;
        EXPECT_EQ(stored.path().folder, 17u) << c.what;
        EXPECT_TRUE(stored.path().name == name) << c.what;
        EXPECT_EQ(stored.fingerprint(), 99u) << c.what;
        EXPECT_EQ(stored.hasDate(), c.record.date.has_value()) << c.what;
    }
}

// Keys compare as the names with their letters in lower case, whether the
// name is its key's text or the key is kept beside it.
TEST(InventoryStoredReport, ComparesKeysAsTheNamesInLowerCase) {
    // Case must be folded before comparing: as raw bytes Z comes before a, and Я (D0 AF) before а
    // (D0 B0), but in lower case both come after. Digits compare as characters, so PC10 comes
    // before pc9.
    const struct {
        const char* a;
        const char* b;
        int order;  // of a's key to b's
    } cases[] = {
        {"PC1", "pc1", 0},    {"PC10", "pc9", -1}, {"Z1", "a1", 1},  {"pc", "PC1", -1}, {"ПК-1", "пк-1", 0},
        {"ПК-1", "пк-2", -1}, {"PCЁ", "pcё", 0},   {"ÉA", "éb", -1}, {"é", "F", 1},     {"Ωmega", "ωMEGA", 0},
        {"ΩA", "ωb", -1},     {"Я", "а", 1},       {"", "A", -1},    {"A B", "a b", 0}, {"a\xC3\x80", "A\xC3\xA0", 0},
    };
    inventory::TextArena arena;
    inventory::TextInterner texts;
    // Only the computer's name varies, so a difference between keys can come from nothing else.
    const auto stored = [&](const char* computer) {
        ReportRecord record = Typical();
        record.computer = computer;
        return StoredReport(record, inventory::PathKey{}, 0, arena, texts);
    };
    for (const auto& c : cases) {
        const StoredReport a = stored(c.a);
        const StoredReport b = stored(c.b);
        const int order = a.key().compare(b.key());
        // Compare promises only a sign, so the result is brought to -1, 0 or 1 first.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " " << c.b;
        EXPECT_EQ(a.key() == b.key(), c.order == 0) << c.a << " " << c.b;
        // Asked with the sides swapped, so that less-than is checked against the positive results
        // of compare.
        EXPECT_EQ(b.key() < a.key(), c.order > 0) << c.a << " " << c.b;
    }
}

}  // namespace
