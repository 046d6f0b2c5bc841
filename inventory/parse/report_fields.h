#pragma once
// The report's fields, a row each. The record (report_record.h), the
// parser's lines, the stored report and its fingerprint, the table's columns,
// the changes and the totals are all made from these rows: a field is added
// here, with its texts in text/tool_texts.h, and nowhere else.
#include <array>
#include <cstddef>
#include <optional>

#include "inventory/text/tool_texts.h"

namespace inventory {

// X(Field, line, rule, type, member, traits) for each field, in the order of
// the table's columns:
//   line, rule  the report's line it is on, and the parser's function that
//               reads that line (report_parser.cpp); fields of one line name
//               the same rule.
//   type        how the record holds it, which also says how it is kept,
//               compared and shown, and its column's kind:
//                 std::string    a text nearly every computer has its own of:
//                                packed with the report, copied only when asked
//                 SharedText     a text many computers share: kept once
//                 std::optional<ReportDate>          the report's date
//                 std::optional<an integer or DecimalNumber>  a figure
//                 bool           a flag
//   member      its name in ReportRecord.
//   traits      its column, whether it counts as a change and how a
//               decrease is judged, whether it is summed, and its texts
//               (FieldTraits).
// clang-format off
#define VELMORA_REPORT_FIELDS(X)                                                                          \
    X(Computer, 3, ReadComputer, std::string, computer,                                                   \
      Shown("computer", TextId::ColumnComputer)                                                           \
          .Changes(6, TextId::ChangedComputer, TextId::FieldName))                                        \
    /* none when line 1 holds no date the tool can read */                                                \
    X(Date, 1, ReadDate, std::optional<ReportDate>, date,                                                 \
      Shown("date", TextId::ColumnReportDate))                                                            \
    X(System, 4, ReadSystem, SharedText, system,                                                          \
      Shown("os", TextId::ColumnSystem)                                                                   \
          .Changes(4, TextId::ChangedSystem, TextId::FieldSystem))                                        \
    /* dotted, "нет TCP/IP", or empty */                                                                  \
    X(Address, 5, ReadAddress, std::string, ipAddress,                                                    \
      Shown("ip", TextId::ColumnAddress)                                                                  \
          .Changes(5, TextId::ChangedAddress, TextId::FieldAddress))                                      \
    X(Processor, 6, ReadProcessor, SharedText, processor,                                                 \
      Shown("processor", TextId::ColumnProcessor)                                                         \
          .Changes(3, TextId::ChangedProcessor, TextId::FieldProcessor))                                  \
    /* none when the report gives no figure */                                                            \
    X(Clock, 7, ReadClock, std::optional<std::int64_t>, clockMHz,                                         \
      Shown("clock", TextId::ColumnClock)                                                                 \
          .Changes(2, TextId::ChangedClock, TextId::FieldClock).LowerIsDecrease())                        \
    /* a busy-loop estimate, not the registry's frequency */                                              \
    X(Rating, 7, ReadClock, bool, clockIsRating,                                                          \
      Shown("rating", TextId::ColumnClockIsRating)                                                        \
          .Marks(ReportField::Clock, TextId::RatingMark))                                                 \
    X(Memory, 8, ReadMemory, std::optional<std::uint64_t>, memoryMB,                                      \
      Shown("memory", TextId::ColumnMemory)                                                               \
          .Changes(0, TextId::ChangedMemory, TextId::FieldMemory).LowerIsDecrease().Checked().Summed())   \
    X(Disk, 9, ReadDisks, std::optional<DecimalNumber>, diskGB,                                           \
      Shown("disk", TextId::ColumnDisk)                                                                   \
          .Changes(1, TextId::ChangedDisk, TextId::FieldDisk).LowerIsDecrease().Checked().Summed())
// clang-format on

enum class ReportField : unsigned char {
#define VELMORA_FIELD_ID(field, ...) field,
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_ID)
#undef VELMORA_FIELD_ID
};

inline constexpr std::size_t kReportFieldCount = 0
#define VELMORA_FIELD_COUNT(...) +1
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_COUNT)
#undef VELMORA_FIELD_COUNT
    ;

constexpr std::size_t IndexOf(ReportField field) { return static_cast<std::size_t>(field); }

// How the page sorts and charts a column: texts by collation, figures by
// value, dates as YYYY-MM-DD[ HH:MM:SS], flags as yes / no.
enum class ColumnKind { Text, Number, Date, Flag };

// What a row of the table says of its field besides how it is held.
struct FieldTraits {
    const char* column = "";  // the column's id, for the page's script
    TextId heading = TextId::NoValue;
    // Where the field counts as a change of its own: its place among a
    // report's changes (the page's script knows memory, disk and the clock
    // by theirs), its word in the Changed column and its name in the changes.
    int changeRank = -1;
    TextId changedWord = TextId::NoValue;
    TextId changeName = TextId::NoValue;
    bool lowerIsDecrease = false;  // a figure that went down is a decrease
    // Its decrease is what the scheduled check (--decreases-since) looks
    // for: a module or a disk taken.
    bool checked = false;
    bool summed = false;  // added up above the table
    // A flag on another field's figure that makes it an estimate (the
    // rating on the clock): where it is set the figure is told with the
    // mark, and where it is set on either of two reports the figure is no
    // change between them (nor a decrease); the flag's own cell says nothing
    // where there is no figure, and the flag is no change of its own.
    bool marksAField = false;
    ReportField marked{};
    TextId mark = TextId::NoValue;

    constexpr bool countsAsChange() const { return changeRank >= 0; }

    constexpr FieldTraits Changes(int rank, TextId word, TextId name) const {
        FieldTraits traits = *this;
        traits.changeRank = rank;
        traits.changedWord = word;
        traits.changeName = name;
        return traits;
    }
    constexpr FieldTraits LowerIsDecrease() const {
        FieldTraits traits = *this;
        traits.lowerIsDecrease = true;
        return traits;
    }
    constexpr FieldTraits Checked() const {
        FieldTraits traits = *this;
        traits.checked = true;
        return traits;
    }
    constexpr FieldTraits Summed() const {
        FieldTraits traits = *this;
        traits.summed = true;
        return traits;
    }
    constexpr FieldTraits Marks(ReportField field, TextId text) const {
        FieldTraits traits = *this;
        traits.marksAField = true;
        traits.marked = field;
        traits.mark = text;
        return traits;
    }
};

constexpr FieldTraits Shown(const char* column, TextId heading) {
    FieldTraits traits;
    traits.column = column;
    traits.heading = heading;
    return traits;
}

inline constexpr std::array<FieldTraits, kReportFieldCount> kFieldTraits = {{
#define VELMORA_FIELD_TRAITS(field, line, rule, type, member, traits) traits,
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_TRAITS)
#undef VELMORA_FIELD_TRAITS
}};

constexpr const FieldTraits& TraitsOf(ReportField field) { return kFieldTraits[IndexOf(field)]; }

// The flag that marks the field's figure, if one does.
constexpr std::optional<ReportField> FlagOn(ReportField field) {
    for (std::size_t f = 0; f < kReportFieldCount; ++f) {
        if (kFieldTraits[f].marksAField && kFieldTraits[f].marked == field) return static_cast<ReportField>(f);
    }
    return std::nullopt;
}

inline constexpr std::size_t kChangeCount = [] {
    std::size_t count = 0;
    for (const FieldTraits& traits : kFieldTraits) count += traits.countsAsChange();
    return count;
}();

// The fields that count as changes, in the order a report's changes are told.
inline constexpr std::array<ReportField, kChangeCount> kChangeOrder = [] {
    std::array<ReportField, kChangeCount> order{};
    for (std::size_t f = 0; f < kFieldTraits.size(); ++f) {
        const int rank = kFieldTraits[f].changeRank;
        if (rank >= 0 && static_cast<std::size_t>(rank) < kChangeCount) order[rank] = static_cast<ReportField>(f);
    }
    return order;
}();

static_assert(
    [] {
        std::array<bool, kChangeCount> taken{};
        for (const FieldTraits& traits : kFieldTraits) {
            if (!traits.countsAsChange()) continue;
            if (static_cast<std::size_t>(traits.changeRank) >= kChangeCount || taken[traits.changeRank]) return false;
            taken[traits.changeRank] = true;
        }
        return true;
    }(),
    "the fields that count as changes are ranked 0, 1, 2, ... each once");

static_assert(
    [] {
        for (std::size_t f = 0; f < kReportFieldCount; ++f) {
            const FieldTraits& traits = kFieldTraits[f];
            if (!traits.marksAField) continue;
            if (TraitsOf(traits.marked).marksAField || traits.countsAsChange()) return false;
            if (FlagOn(traits.marked) != static_cast<ReportField>(f)) return false;
        }
        return true;
    }(),
    "a flag marks one figure, which no other flag marks, and is no change of its own");

static_assert(
    [] {
        for (const FieldTraits& traits : kFieldTraits) {
            if (traits.checked && !traits.lowerIsDecrease) return false;
        }
        return true;
    }(),
    "the scheduled check looks for decreases");

}  // namespace inventory
