/*
 * Makes kColumns, where each table column is an entry of function pointers that write a row's
 * cell, or give its held text, key or date. FieldColumn picks the pointers of a report field by
 * its type at compile time; the row's own columns are listed by hand after those. The Put
 * functions append to the caller's string, so one buffer can take cell after cell, and CellOf
 * wraps one where a separate string is wanted. FieldValue and ChangesText word the differences
 * between two reports, writing figures and flags into strings that the caller must keep alive.
 */
#include "inventory/table/table_columns.h"

#include <charconv>
#include <optional>
#include <type_traits>

#include "inventory/table/computer_changes.h"

namespace inventory {
namespace {

// A field's value as its cell, by how the record holds it, put after out's text.
void PutCell(const std::string& text, const CellStyle&, std::string& out) { out += text; }
void PutCell(const SharedText& text, const CellStyle&, std::string& out) { out += text.str(); }
void PutCell(const std::optional<ReportDate>& date, const CellStyle&, std::string& out) {
    if (date) date->AppendIsoText(out);
}
// A missing number puts nothing, so an empty cell stays distinct from one that says 0.
void PutCell(const std::optional<DecimalNumber>& number, const CellStyle& style, std::string& out) {
    if (number) number->AppendText(style.decimalSeparator, out);
}
// Takes the figures that have no overload of their own: the plain overloads above win for dates
// and decimals, which this template would match too. The 24 characters suffice for a 64-bit
// integer, which needs at most 20 with its sign. to_chars writes no terminator, so the end it
// returns sets the length to append.
template <typename Number>
void PutCell(const std::optional<Number>& number, const CellStyle&, std::string& out) {
    if (!number) return;
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
}

template <typename Value>
std::string CellText(const Value& value, const CellStyle& style) {
    std::string text;
    PutCell(value, style, text);
    return text;
}

// The view points into the string itself, so it holds only until that text changes or goes, for
// instance when the row is filled again.
std::string_view HeldText(const std::string& text) { return text; }
std::string_view HeldText(const SharedText& text) { return text.str(); }

// Both parts of the number go into the key, since its text depends on both: 80 held as digits 8
// and exponent 1 gets {2, 8}.
CellKey FigureKey(const std::optional<DecimalNumber>& number) {
    return number ? CellKey{static_cast<std::uint64_t>(number->exponent) + 1, number->digits} : CellKey{};
}
// The 1 in high tells a figure of 0, {1, 0}, from no figure, {0, 0}. A negative age wraps in the
// cast, but two different ages still get different keys.
template <typename Number>
CellKey FigureKey(const std::optional<Number>& figure) {
    return figure ? CellKey{1, static_cast<std::uint64_t>(*figure)} : CellKey{};
}

// Three states, three keys: 0 for no flag, 1 for no, 2 for yes.
CellKey FlagKey(const std::optional<bool>& flag) { return {flag ? (*flag ? 2u : 1u) : 0u, 0}; }

void PutFlag(const std::optional<bool>& flag, Language language, std::string& out) {
    if (flag) out += TextOf(*flag ? TextId::Yes : TextId::No, language);
}

std::string FlagText(const std::optional<bool>& flag, Language language) {
    std::string text;
    PutFlag(flag, language, text);
    return text;
}

// A flag on another field's figure says nothing where there is no figure.
template <typename F>
std::optional<bool> FlagOf(const ReportRecord& record) {
    if constexpr (F::traits().marksAField) {
        if (!Field<F::traits().marked>::Of(record)) return std::nullopt;
    }
    return F::Of(record);
}

// Flags go through FlagOf here and in FieldKey alike, so that the key and the text agree on when
// the cell is empty.
template <typename F>
void PutFieldCell(const TableRow& row, const CellStyle& style, std::string& out) {
    if constexpr (kIsFlag<typename F::Type>) {
        PutFlag(FlagOf<F>(row.record), style.language, out);
    } else {
        PutCell(F::Of(row.record), style, out);
    }
}

// A column's cell as a text of its own, from the way it is put.
template <void (*Put)(const TableRow&, const CellStyle&, std::string&)>
std::string CellOf(const TableRow& row, const CellStyle& style) {
    std::string text;
    Put(row, style, text);
    return text;
}

template <typename F>
std::string_view FieldHeldText(const TableRow& row) {
    return HeldText(F::Of(row.record));
}

template <typename F>
const std::optional<ReportDate>& FieldDate(const TableRow& row) {
    return F::Of(row.record);
}

template <typename F>
CellKey FieldKey(const TableRow& row) {
    if constexpr (kIsFlag<typename F::Type>) {
        return FlagKey(FlagOf<F>(row.record));
    } else {
        return FigureKey(F::Of(row.record));
    }
}

// A figure's column reads the figure, and so does a flag on one, whose cell
// says nothing without it.
template <typename F>
constexpr unsigned FieldFigures() {
    return kIsFigure<typename F::Type> || F::traits().marksAField ? kRowFigures : 0u;
}

// Own texts cost a copy, and so are filled only when asked for; they and the
// dates are nearly one per computer.
template <typename F>
constexpr Column FieldColumn() {
    using Type = typename F::Type;
    // The three null pointers are the cheaper ways to the cell, and each type sets just the one
    // that suits it below: texts heldText, figures and flags key, dates date. A reader must test
    // them for null before calling. Own texts must name kRowNames, or Fill may leave them empty.
    Column column{F::traits().column,
                  F::traits().heading,
                  F::kind,
                  &CellOf<&PutFieldCell<F>>,
                  &PutFieldCell<F>,
                  nullptr,
                  nullptr,
                  nullptr,
                  kIsOwnText<Type> || kIsDate<Type>,
                  kIsOwnText<Type> ? kRowNames : FieldFigures<F>()};
    if constexpr (kIsOwnText<Type> || kIsSharedText<Type>) column.heldText = &FieldHeldText<F>;
    if constexpr (kIsFigure<Type> || kIsFlag<Type>) column.key = &FieldKey<F>;
    if constexpr (kIsDate<Type>) column.date = &FieldDate<F>;
    return column;
}

// A held text is returned as a view into the record and leaves room untouched; anything else is
// written into room and viewed there. The result is therefore good only while both the record and
// room stay unchanged.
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
            // The mark follows only a figure that is there, so a value without one stays empty and
            // the caller can still tell that it is missing.
            if (!room.empty() && Field<*flag>::Of(record)) room += TextOf(TraitsOf(*flag).mark, style.language);
        }
        return room;
    }
}

// The count is wrapped in an optional only to reach the figure overload; 0 writes nothing.
void PutReports(const TableRow& row, const CellStyle& style, std::string& out) {
    if (row.reports != 0) PutCell(std::optional<std::size_t>(row.reports), style, out);
}
void PutFirstSeen(const TableRow& row, const CellStyle& style, std::string& out) { PutCell(row.firstSeen, style, out); }
void PutAge(const TableRow& row, const CellStyle& style, std::string& out) { PutCell(row.ageDays, style, out); }
void PutStale(const TableRow& row, const CellStyle& style, std::string& out) {
    PutFlag(row.stale, style.language, out);
}
void PutFile(const TableRow& row, const CellStyle&, std::string& out) { out += row.record.fileName; }
void PutChanged(const TableRow& row, const CellStyle& style, std::string& out);

}  // namespace

std::string_view FieldValue(const ReportRecord& record, ReportField field, const CellStyle& style, std::string& room) {
    // Turns the field known at run time into its type, so that ValueOf can choose its branch at
    // compile time.
    return WithField(field, [&](auto f) { return ValueOf<decltype(f)>(record, style, room); });
}

std::string ChangesText(const ReportRecord& before, const ReportRecord& after, const CellStyle& style) {
    // Each side needs a room of its own: was and is are both in use until the end of the loop's
    // turn, and with one room the second figure would overwrite the first.
    std::string text, wasRoom, nowRoom;
    // Kept as a named string because the views made from it below need something that outlives
    // them.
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

namespace {

// Without an earlier report the cell stays empty. The older report goes first, since the text
// reads from old to new.
void PutChanged(const TableRow& row, const CellStyle& style, std::string& out) {
    if (row.previous) out += ChangesText(*row.previous, row.record, style);
}

}  // namespace

// ColumnOf finds a field's column by its index, so the generated entries must come first and in
// field order. A new row column needs kRowColumnCount raised with it: too many entries do not
// compile, while too few leave null entries at the end.
const std::array<Column, kReportFieldCount + kRowColumnCount> kColumns = {{
#define VELMORA_FIELD_COLUMN(field, ...) FieldColumn<Field<ReportField::field>>(),
    VELMORA_REPORT_FIELDS(VELMORA_FIELD_COLUMN)
#undef VELMORA_FIELD_COLUMN
    // A row of one file (--all) tells no history.
    {"reports", TextId::ColumnReports, ColumnKind::Number, &CellOf<&PutReports>, &PutReports, nullptr,
     [](const TableRow& r) {
         // A count of 0 gets {1, 0} although its cell is empty; no other count writes an empty
         // cell, so one key still means one text.
         return CellKey{1, r.reports};
     },
     nullptr, false, 0},
    {"first-seen", TextId::ColumnFirstSeen, ColumnKind::Date, &CellOf<&PutFirstSeen>, &PutFirstSeen, nullptr, nullptr,
     [](const TableRow& r) -> const std::optional<ReportDate>& { return r.firstSeen; }, true, kRowFirstSeen},
    {"changed", TextId::ColumnChanged, ColumnKind::Text, &CellOf<&PutChanged>, &PutChanged, nullptr, nullptr, nullptr,
     false, kRowPrevious},
    {"age", TextId::ColumnAge, ColumnKind::Number, &CellOf<&PutAge>, &PutAge, nullptr,
     [](const TableRow& r) { return FigureKey(r.ageDays); }, nullptr, false, 0},
    {"stale", TextId::ColumnStale, ColumnKind::Flag, &CellOf<&PutStale>, &PutStale, nullptr,
     [](const TableRow& r) { return FlagKey(r.stale); }, nullptr, false, 0},
    {"file", TextId::ColumnFile, ColumnKind::Text, &CellOf<&PutFile>, &PutFile,
     [](const TableRow& r) -> std::string_view { return r.record.fileName; }, nullptr, nullptr, true, kRowFileName},
}};

}  // namespace inventory
