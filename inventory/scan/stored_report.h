#pragma once
// One report as the table keeps it: what the table sorts by in under fifty
// bytes, the texts and figures packed together in the arena of the thread
// that read it, the system and processor interned there.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "inventory/parse/report_date.h"
#include "inventory/parse/report_record.h"
#include "inventory/scan/share_tree.h"
#include "inventory/text/text_arena.h"

namespace inventory {

// A computer's key (ComputerKey of its name) held as a text that becomes
// the key once its letters A-Z are lowered: mostly the name itself, so that
// the key costs nothing to keep. Compares as the key would.
class KeyText {
public:
    explicit KeyText(std::string_view source) : source_(source) {}
    int compare(const KeyText& other) const;
    bool operator==(const KeyText& other) const;
    bool operator!=(const KeyText& other) const { return !(*this == other); }
    bool operator<(const KeyText& other) const { return compare(other) < 0; }
    // The key's first eight bytes as a number that orders as the keys do
    // where the numbers differ: quick to sort by.
    std::uint64_t Prefix() const {
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            prefix = prefix << 8 | (i < source_.size() ? static_cast<unsigned char>(Lowered(source_[i])) : 0u);
        }
        return prefix;
    }
    template <typename Take>
    void ForEachByte(Take take) const {
        for (char c : source_) take(Lowered(c));
    }

private:
    static char Lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
    std::string_view source_;
};

class StoredReport {
public:
    StoredReport() = default;
    // The record (its file name aside) found at path.
    StoredReport(const ReportRecord& record, const PathKey& path, std::uint64_t fingerprint, TextArena& arena,
                 TextInterner& texts);

    std::string_view computer() const;
    KeyText key() const;
    PathKey path() const;
    // Of every value the table shows but the file name.
    std::uint64_t fingerprint() const { return fingerprint_; }
    bool hasDate() const { return Has(ReportField::Date); }
    const ReportDate& date() const { return date_; }
    // A report without a readable date is older than any with one.
    std::int64_t moment() const { return hasDate() ? date_.Seconds() : INT64_MIN; }

private:
    friend void FillRecord(const StoredReport& stored, ReportRecord& record, bool names);

    static_assert(kFieldsHeldAs<std::optional<ReportDate>> == 1, "the report has one date, kept beside the rest");
    static_assert(kReportFieldCount <= 16, "a field's mark is a bit of marks_");

    // Whether a figure or the date is there, whether a flag is set.
    bool Has(ReportField field) const { return (marks_ >> IndexOf(field) & 1) != 0; }

    const char* packed_ = nullptr;  // the own texts and the figures, see stored_report.cpp
    std::array<const std::string*, kFieldsHeldAs<SharedText>> shared_{};
    std::uint64_t fingerprint_ = 0;
    ReportDate date_;
    std::uint32_t folder_ = 0;
    std::uint16_t marks_ = 0;  // a bit for each field, by its place in the table
};

// The report as a record again, its own texts (the name, the address) empty
// unless asked for; its file name is the caller's to give.
void FillRecord(const StoredReport& stored, ReportRecord& record, bool names);

}  // namespace inventory
