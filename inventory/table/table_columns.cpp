#include "inventory/table/table_columns.h"

#include <optional>
#include <type_traits>

#include "inventory/table/computer_changes.h"

namespace inventory {
namespace {

// A field's value as its cell, by how the record holds it.
std::string CellText(const std::string& text, const CellStyle&) { return text; }
std::string CellText(const SharedText& text, const CellStyle&) { return text.str(); }
std::string CellText(const std::optional<ReportDate>& date, const CellStyle&) {
    return date ? date->IsoText() : std::string();
}
std::string CellText(const std::optional<DecimalNumber>& number, const CellStyle& style) {
    return number ? number->Text(style.decimalSeparator) : std::string();
}
template <typename Number>
std::string CellText(const std::optional<Number>& number, const CellStyle&) {
    return number ? std::to_string(*number) : std::string();
}

std::string_view HeldText(const std::string& text) { return text; }
std::string_view HeldText(const SharedText& text) { return text.str(); }

CellKey FigureKey(const std::optional<DecimalNumber>& number) {
    return number ? CellKey{static_cast<std::uint64_t>(number->exponent) + 1, number->digits} : CellKey{};
}
template <typename Number>
CellKey FigureKey(const std::optional<Number>& figure) {
    return figure ? CellKey{1, static_cast<std::uint64_t>(*figure)} : CellKey{};
}

CellKey FlagKey(const std::optional<bool>& flag) { return {flag ? (*flag ? 2u : 1u) : 0u, 0}; }

std::string FlagText(const std::optional<bool>& flag, Language language) {
    return !flag ? std::string() : TextOf(*flag ? TextId::Yes : TextId::No, language);
}

// A flag on another field's figure says nothing where there is no figure.
template <typename F>
std::optional<bool> FlagOf(const ReportRecord& record) {
    if constexpr (F::traits().marksAField) {
        if (!Field<F::traits().marked>::Of(record)) return std::nullopt;
    }
    return F::Of(record);
}

template <typename F>
std::string FieldCell(const TableRow& row, const CellStyle& style) {
    if constexpr (kIsFlag<typename F::Type>) {
        return FlagText(FlagOf<F>(row.record), style.language);
    } else {
        return CellText(F::Of(row.record), style);
    }
}

template <typename F>
std::string_view FieldHeldText(const TableRow& row) {
    return HeldText(F::Of(row.record));
}

template <typename F>
CellKey FieldKey(const TableRow& row) {
    if constexpr (kIsFlag<typename F::Type>) {
        return FlagKey(FlagOf<F>(row.record));
    } else {
        return FigureKey(F::Of(row.record));
    }
}

// Own texts cost a copy, and so are filled only when asked for; they and the
// dates are nearly one per computer.
template <typename F>
constexpr Column FieldColumn() {
    using Type = typename F::Type;
    Column column{F::traits().column,
                  F::traits().heading,
                  F::kind,
                  &FieldCell<F>,
                  nullptr,
                  nullptr,
                  kIsOwnText<Type> || kIsDate<Type>,
                  kIsOwnText<Type> ? kRowNames : 0u};
    if constexpr (kIsOwnText<Type> || kIsSharedText<Type>) column.heldText = &FieldHeldText<F>;
    if constexpr (kIsFigure<Type> || kIsFlag<Type>) column.key = &FieldKey<F>;
    return column;
}

template <typename F>
std::string_view ValueOf(const ReportRecord& record, const CellStyle& style, std::string& room) {
    using Type = typename F::Type;
    if constexpr (kIsOwnText<Type> || kIsSharedText<Type>) {
        return HeldText(F::Of(record));
    } else if constexpr (kIsFlag<Type>) {
        room = FlagText(FlagOf<F>(record), style.language);
        return room;
    } else {
        room = CellText(F::Of(record), style);
        if constexpr (constexpr auto flag = FlagOn(F::id); flag.has_value()) {
            if (!room.empty() && Field<*flag>::Of(record)) room += TextOf(TraitsOf(*flag).mark, style.language);
        }
        return room;
    }
}

}  // namespace

std::string_view FieldValue(const ReportRecord& record, ReportField field, const CellStyle& style, std::string& room) {
    return WithField(field, [&](auto f) { return ValueOf<decltype(f)>(record, style, room); });
}

std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style) {
    std::string text, wasRoom, nowRoom;
    const std::string none = TextOf(TextId::NoValue, style.language);
    // What the changes file tells, in its order: memory and disks first.
    for (const FieldChange& change : ChangesBetween(before, after)) {
        const std::string_view was = FieldValue(before, change.field, style, wasRoom);
        const std::string_view is = FieldValue(after, change.field, style, nowRoom);
        if (!text.empty()) text += "; ";
        text += TextOf(TraitsOf(change.field).changedWord, style.language);
        text += ' ';
        text += was.empty() ? std::string_view(none) : was;
        text += " → ";
        text += is.empty() ? std::string_view(none) : is;
    }
    return text;
}

const std::array<Column, kReportFieldCount + kRowColumnCount> kColumns = {{
#define VELMORA_FIELD_COLUMN(field, ...) FieldColumn<Field<ReportField::field>>(),
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_COLUMN)
#undef VELMORA_FIELD_COLUMN
    // A row of one file (--all) tells no history.
    {"reports", TextId::ColumnReports, ColumnKind::Number,
     [](const TableRow& r, const CellStyle&) { return r.reports == 0 ? std::string() : std::to_string(r.reports); },
     nullptr,
     [](const TableRow& r) {
         return CellKey{1, r.reports};
     },
     false, 0},
    {"first-seen", TextId::ColumnFirstSeen, ColumnKind::Date,
     [](const TableRow& r, const CellStyle& style) { return CellText(r.firstSeen, style); }, nullptr, nullptr, true,
     kRowFirstSeen},
    {"changed", TextId::ColumnChanged, ColumnKind::Text,
     [](const TableRow& r, const CellStyle& style) {
         return r.previous ? ChangesText(*r.previous, r.record, style) : std::string();
     },
     nullptr, nullptr, false, kRowPrevious},
    {"age", TextId::ColumnAge, ColumnKind::Number,
     [](const TableRow& r, const CellStyle& style) { return CellText(r.ageDays, style); }, nullptr,
     [](const TableRow& r) { return FigureKey(r.ageDays); }, false, 0},
    {"stale", TextId::ColumnStale, ColumnKind::Flag,
     [](const TableRow& r, const CellStyle& style) { return FlagText(r.stale, style.language); }, nullptr,
     [](const TableRow& r) { return FlagKey(r.stale); }, false, 0},
    {"file", TextId::ColumnFile, ColumnKind::Text,
     [](const TableRow& r, const CellStyle&) { return r.record.fileName; },
     [](const TableRow& r) -> std::string_view { return r.record.fileName; }, nullptr, true, kRowFileName},
}};

}  // namespace inventory
