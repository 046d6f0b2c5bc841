#pragma once
// One report as the table keeps it: what the table sorts by in under fifty
// bytes, the texts and figures packed together in the arena of the thread
// that read it, the system and processor interned there.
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
    std::string_view ipAddress() const;
    PathKey path() const;
    // Of every value the table shows but the file name.
    std::uint64_t fingerprint() const { return fingerprint_; }
    bool hasDate() const { return (marks_ & kHasDate) != 0; }
    const ReportDate& date() const { return date_; }
    // A report without a readable date is older than any with one.
    std::int64_t moment() const { return hasDate() ? date_.Seconds() : INT64_MIN; }

private:
    friend void FillRecord(const StoredReport& stored, ReportRecord& record, bool names);

    enum Mark : std::uint8_t {
        kHasDate = 1,
        kHasClock = 2,
        kClockIsRating = 4,
        kHasMemory = 8,
        kHasDisk = 16,
    };

    const char* packed_ = nullptr;  // the texts and figures, see stored_report.cpp
    const std::string* system_ = nullptr;
    const std::string* processor_ = nullptr;
    std::uint64_t fingerprint_ = 0;
    ReportDate date_;
    std::uint32_t folder_ = 0;
    std::uint8_t marks_ = 0;
};

// The report as a record again, its name and address empty unless asked
// for; its file name is the caller's to give.
void FillRecord(const StoredReport& stored, ReportRecord& record, bool names);

}  // namespace inventory
