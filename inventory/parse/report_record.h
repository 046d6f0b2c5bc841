#pragma once
// One report as read: a member for each field of report_fields.h. Texts are
// UTF-8 with control characters made visible.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "inventory/parse/decimal_number.h"
#include "inventory/parse/report_date.h"
#include "inventory/parse/report_fields.h"
#include "inventory/text/shared_text.h"

namespace inventory {

struct ReportRecord {
#define VELMORA_RECORD_MEMBER(field, line, rule, type, member, traits) type member{};
    VELMORA_REPORT_FIELDS(VELMORA_RECORD_MEMBER)
#undef VELMORA_RECORD_MEMBER
    std::string fileName;  // relative to the folder it was found in
};

// How the record holds a field.
template <typename Type>
inline constexpr bool kIsOwnText = std::is_same_v<Type, std::string>;
template <typename Type>
inline constexpr bool kIsSharedText = std::is_same_v<Type, SharedText>;
template <typename Type>
inline constexpr bool kIsDate = std::is_same_v<Type, std::optional<ReportDate>>;
template <typename Type>
inline constexpr bool kIsFlag = std::is_same_v<Type, bool>;
template <typename Type>
inline constexpr bool kIsFigure =
    std::is_same_v<Type, std::optional<std::int64_t>> || std::is_same_v<Type, std::optional<std::uint64_t>> ||
    std::is_same_v<Type, std::optional<DecimalNumber>>;

template <typename Type>
constexpr ColumnKind KindOfType() {
    static_assert(kIsOwnText<Type> || kIsSharedText<Type> || kIsDate<Type> || kIsFlag<Type> || kIsFigure<Type>,
                  "a field is held as one of the types report_fields.h lists");
    if constexpr (kIsFlag<Type>) {
        return ColumnKind::Flag;
    } else if constexpr (kIsDate<Type>) {
        return ColumnKind::Date;
    } else if constexpr (kIsFigure<Type>) {
        return ColumnKind::Number;
    } else {
        return ColumnKind::Text;
    }
}

// A field at compile time: Field<ReportField::Memory>::Of(record) is the
// record's memory.
template <ReportField F>
struct Field;

#define VELMORA_FIELD_ACCESS(field, line, rule, type, member, about)                          \
    template <>                                                                               \
    struct Field<ReportField::field> {                                                        \
        static constexpr ReportField id = ReportField::field;                                 \
        using Type = type;                                                                    \
        static constexpr ColumnKind kind = KindOfType<type>();                                \
        static constexpr const FieldTraits& traits() { return TraitsOf(ReportField::field); } \
        static Type& Of(ReportRecord& record) { return record.member; }                       \
        static const Type& Of(const ReportRecord& record) { return record.member; }           \
    };
VELMORA_REPORT_FIELDS(VELMORA_FIELD_ACCESS)
#undef VELMORA_FIELD_ACCESS

// act(Field<F>()) for each field F, in the table's order.
template <typename Act>
constexpr void ForEachField(Act&& act) {
#define VELMORA_FOR_FIELD(field, ...) act(Field<ReportField::field>());
    VELMORA_REPORT_FIELDS(VELMORA_FOR_FIELD)
#undef VELMORA_FOR_FIELD
}

// act(Field<F>()) for each field F that counts as a change, in the order a
// report's changes are told.
template <typename Act, std::size_t... Rank>
void ForEachChangeField(Act&& act, std::index_sequence<Rank...>) {
    (act(Field<kChangeOrder[Rank]>()), ...);
}
template <typename Act>
void ForEachChangeField(Act&& act) {
    ForEachChangeField(act, std::make_index_sequence<kChangeCount>());
}

// act(Field<field>()), field known only when the program runs.
template <typename Act>
decltype(auto) WithField(ReportField field, Act&& act) {
    switch (field) {
#define VELMORA_FIELD_CASE(name, ...) \
    case ReportField::name: return act(Field<ReportField::name>());
        VELMORA_REPORT_FIELDS(VELMORA_FIELD_CASE)
#undef VELMORA_FIELD_CASE
    }
    return act(Field<ReportField::Computer>());  // not reached: every field has its case
}

// Of the fields held as Type, how many come before field.
template <typename Type>
constexpr std::size_t PlaceAmong(ReportField field) {
    std::size_t place = 0;
    ForEachField([&](auto other) {
        if (IndexOf(decltype(other)::id) < IndexOf(field) && std::is_same_v<typename decltype(other)::Type, Type>) {
            ++place;
        }
    });
    return place;
}

template <typename Type>
inline constexpr std::size_t kFieldsHeldAs = PlaceAmong<Type>(static_cast<ReportField>(kReportFieldCount));

// Each field's kind, field known only when the program runs.
inline constexpr std::array<ColumnKind, kReportFieldCount> kFieldKinds = {{
#define VELMORA_FIELD_KIND(field, line, rule, type, member, traits) KindOfType<type>(),
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_KIND)
#undef VELMORA_FIELD_KIND
}};

static_assert(
    [] {
        for (const FieldTraits& traits : kFieldTraits) {
            if (traits.marksAField && kFieldKinds[IndexOf(traits.marked)] != ColumnKind::Number) return false;
        }
        for (std::size_t f = 0; f < kReportFieldCount; ++f) {
            if (kFieldTraits[f].marksAField && kFieldKinds[f] != ColumnKind::Flag) return false;
            if (kFieldTraits[f].lowerIsDecrease && kFieldKinds[f] != ColumnKind::Number) return false;
            if (kFieldTraits[f].summed && kFieldKinds[f] != ColumnKind::Number) return false;
        }
        return true;
    }(),
    "a flag marks a figure; only figures go down or are summed");

}  // namespace inventory
