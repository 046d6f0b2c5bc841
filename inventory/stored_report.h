#pragma once
// One report as the table keeps it: about a hundred bytes, its texts in the
// arena of the thread that read it, the system and processor interned there.
#include <cstdint>
#include <string>

#include "inventory/report_date.h"
#include "inventory/report_record.h"
#include "inventory/share_tree.h"
#include "inventory/text_arena.h"

namespace inventory {

struct StoredReport {
    PackedText<char> computer;
    PackedText<char> key;  // ComputerKey of the name
    PackedText<char> ipAddress;
    PackedText<std::filesystem::path::value_type> name;  // in its folder
    const std::string* system;
    const std::string* processor;
    std::uint64_t fingerprint;  // of every value the table shows but the file name
    std::int64_t clockMHz;
    std::uint64_t memoryMB;
    std::uint64_t diskDigits;
    std::int32_t diskExponent;
    std::uint32_t folder;
    ReportDate date;
    bool hasDate;
    bool hasClock;
    bool clockIsRating;
    bool hasMemory;
    bool hasDisk;

    PathKey path() const { return PathKey{folder, name.view()}; }
    // A report without a readable date is older than any with one.
    std::int64_t moment() const { return hasDate ? date.Seconds() : INT64_MIN; }
};

// The report as a record again, its name and address empty unless asked
// for; its file name is the caller's to give.
void FillRecord(const StoredReport& stored, ReportRecord& record, bool names);

}  // namespace inventory
