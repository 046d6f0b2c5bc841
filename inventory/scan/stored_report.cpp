/*
 * Packs a parsed report into one run of arena bytes beside a few fixed members, and turns it back
 * into a record. The constructor measures first, takes that much from the arena, then writes;
 * LayoutOf and FillRecord walk the bytes in the same order, with marks_ telling which figures,
 * flags and date are there. The bytes don't say which field they belong to, so writing and reading
 * both go by ForEachField and must agree on order and encoding. The arena and the interner have to
 * outlive the stored report.
 */
#include "inventory/scan/stored_report.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "inventory/parse/computer_key.h"

namespace inventory {
namespace {

// The packed bytes: the sizes of the file name (in its characters), the
// key (0 when the computer's name is its key's text) and each own text of
// the record (std::string, report_fields.h); those texts in that order, the
// file name where its characters may sit; then each figure that is there,
// in the table's order. Numbers go seven bits to a byte, low bits first, so
// that the usual ones take a byte or two.
using NameChar = NameView::value_type;

constexpr std::size_t kOwnTexts = kFieldsHeldAs<std::string>;
static_assert(std::is_same_v<Field<ReportField::Computer>::Type, std::string>, "the key is made from an own text");
// The place among the own texts alone, as Layout::texts is indexed, not in the whole table.
constexpr std::size_t kComputerText = PlaceAmong<std::string>(ReportField::Computer);

std::size_t NumberSize(std::uint64_t number) {
    std::size_t size = 1;
    for (; number >= 0x80; number >>= 7) ++size;
    return size;
}

// The high bit says that more bytes follow: 300 becomes AC 02, and TakeNumber makes 0x2C + (2 <<
// 7) = 300 of it. NumberSize must count the same bytes.
char* PutNumber(char* at, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) *at++ = static_cast<char>(number | 0x80);
    *at++ = static_cast<char>(number);
    return at;
}

// Has no end to check against, so at must stand where PutNumber began a number; it is left just
// after it.
std::uint64_t TakeNumber(const char*& at) {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return number;
    }
}

// Small figures below zero stay small.
std::uint64_t Unsigned(std::int64_t figure) {
    // Zero and up become even, below zero odd: 3 gives 6 and -3 gives 5, while the plain bits of
    // -3 would take ten bytes.
    const auto bits = static_cast<std::uint64_t>(figure);
    return figure < 0 ? ~(bits << 1) : bits << 1;
}

std::int64_t Signed(std::uint64_t number) {
    // 5 has the half 2 and gives -3. Negating before taking off 1 lets even the smallest int64
    // come back without overflow.
    const auto half = static_cast<std::int64_t>(number >> 1);
    return (number & 1) != 0 ? -half - 1 : half;
}

// Each kind of figure: its size packed, packed, and taken back.
std::size_t FigureSize(std::uint64_t figure) { return NumberSize(figure); }
std::size_t FigureSize(std::int64_t figure) { return NumberSize(Unsigned(figure)); }
std::size_t FigureSize(const DecimalNumber& figure) {
    return NumberSize(figure.digits) + NumberSize(Unsigned(figure.exponent));
}

char* PutFigure(char* at, std::uint64_t figure) { return PutNumber(at, figure); }
char* PutFigure(char* at, std::int64_t figure) { return PutNumber(at, Unsigned(figure)); }
char* PutFigure(char* at, const DecimalNumber& figure) {
    return PutNumber(PutNumber(at, figure.digits), Unsigned(figure.exponent));
}

void TakeFigure(const char*& at, std::optional<std::uint64_t>& figure) { figure = TakeNumber(at); }
void TakeFigure(const char*& at, std::optional<std::int64_t>& figure) { figure = Signed(TakeNumber(at)); }
void TakeFigure(const char*& at, std::optional<DecimalNumber>& figure) {
    const std::uint64_t digits = TakeNumber(at);
    figure = DecimalNumber{digits, static_cast<int>(Signed(TakeNumber(at)))};
}

// Rounds up to where a NameChar may sit: 5 becomes 6 with two-byte characters and stays 5 with
// one-byte ones. The offset counts from the block's start, so the block itself must be aligned for
// NameChar.
std::size_t NameStart(std::size_t offset) {
    return (offset + alignof(NameChar) - 1) / alignof(NameChar) * alignof(NameChar);
}

struct Layout {
    NameView name;
    std::string_view key;
    std::array<std::string_view, kOwnTexts> texts;
    const char* figures;
};

// The sizes come first, so each text is found by adding up those before it. Nothing is copied: the
// views last as long as the packed bytes.
Layout LayoutOf(const char* packed) {
    const char* at = packed;
    const std::size_t name = TakeNumber(at);
    const std::size_t key = TakeNumber(at);
    std::array<std::size_t, kOwnTexts> sizes;
    for (std::size_t& size : sizes) size = TakeNumber(at);
    at = packed + NameStart(static_cast<std::size_t>(at - packed));
    Layout layout;
    layout.name = NameView(reinterpret_cast<const NameChar*>(at), name);
    at += name * sizeof(NameChar);
    layout.key = std::string_view(at, key);
    at += key;
    for (std::size_t t = 0; t < kOwnTexts; ++t) {
        layout.texts[t] = std::string_view(at, sizes[t]);
        at += sizes[t];
    }
    layout.figures = at;
    return layout;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// A million of them are held at once.
static_assert(sizeof(StoredReport) <= 48);

// Orders as if both were lowered, without making lowered copies. When one is the start of the
// other the shorter comes first, so PC-1 is less than pc-10.
int KeyText::compare(const KeyText& other) const {
    const std::size_t common = std::min(source_.size(), other.source_.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(Lowered(source_[i]));
        const auto b = static_cast<unsigned char>(Lowered(other.source_[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return source_.size() == other.source_.size() ? 0 : source_.size() < other.source_.size() ? -1 : 1;
}

bool KeyText::operator==(const KeyText& other) const {
    if (source_.size() != other.source_.size()) return false;
    for (std::size_t i = 0; i < source_.size(); ++i) {
        if (Lowered(source_[i]) != Lowered(other.source_[i])) return false;
    }
    return true;
}

StoredReport::StoredReport(const ReportRecord& record, const PathKey& path, std::uint64_t fingerprint, TextArena& arena,
                           TextInterner& texts)
    : fingerprint_(fingerprint), folder_(path.folder) {
    const std::string_view computer = Field<ReportField::Computer>::Of(record);
    // Kept only when lowering A-Z in the name doesn't make it.
    std::string key;
    // For an ASCII name KeyText's own lowering is enough. A key left empty is packed with size 0,
    // which tells key() to use the name.
    if (!IsAscii(computer)) {
        key = ComputerKey(computer);
        if (KeyText(key) == KeyText(computer)) key.clear();
    }
    std::size_t sizes = NumberSize(path.name.size()) + NumberSize(key.size());
    std::size_t bytes = path.name.size() * sizeof(NameChar) + key.size();
    std::size_t shared = 0;
    // The first pass adds up sizes and fills the fixed members. An absent figure adds no bytes;
    // its clear mark is the sign of it.
    ForEachField([&](auto field) {
        using F = decltype(field);
        using Type = typename F::Type;
        const Type& value = F::Of(record);
        const auto mark = static_cast<std::uint16_t>(1u << IndexOf(F::id));
        if constexpr (kIsOwnText<Type>) {
            sizes += NumberSize(value.size());
            bytes += value.size();
        } else if constexpr (kIsSharedText<Type>) {
            shared_[shared++] = texts.Intern(value);
        } else if constexpr (kIsDate<Type>) {
            if (value) {
                date_ = *value;
                marks_ |= mark;
            }
        } else if constexpr (kIsFlag<Type>) {
            if (value) marks_ |= mark;
        } else if (value) {
            marks_ |= mark;
            bytes += FigureSize(*value);
        }
    });

    // The sizes are rounded up before the rest is added, since the padding lies between them and
    // the file name.
    char* const packed = arena.Take(NameStart(sizes) + bytes);
    char* at = PutNumber(packed, path.name.size());
    at = PutNumber(at, key.size());
    ForEachField([&](auto field) {
        using F = decltype(field);
        if constexpr (kIsOwnText<typename F::Type>) at = PutNumber(at, F::Of(record).size());
    });
    at = packed + NameStart(static_cast<std::size_t>(at - packed));
    const auto put = [&](const void* text, std::size_t size) {
        // An empty text may have a null pointer, which memcpy doesn't allow even for zero bytes.
        if (size > 0) std::memcpy(at, text, size);
        at += size;
    };
    put(path.name.data(), path.name.size() * sizeof(NameChar));
    put(key.data(), key.size());
    ForEachField([&](auto field) {
        using F = decltype(field);
        if constexpr (kIsOwnText<typename F::Type>) put(F::Of(record).data(), F::Of(record).size());
    });
    ForEachField([&](auto field) {
        using F = decltype(field);
        if constexpr (kIsFigure<typename F::Type>) {
            if (const auto& value = F::Of(record)) at = PutFigure(at, *value);
        }
    });
    packed_ = packed;
}

std::string_view StoredReport::computer() const { return LayoutOf(packed_).texts[kComputerText]; }

// Works out the layout anew at each call; the result points into the packed bytes.
KeyText StoredReport::key() const {
    const Layout layout = LayoutOf(packed_);
    return KeyText(layout.key.empty() ? layout.texts[kComputerText] : layout.key);
}

PathKey StoredReport::path() const { return PathKey{folder_, LayoutOf(packed_).name}; }

// Sets or clears each field, so a record filled again keeps nothing of the report before. Without
// names the own texts come out empty and the rest as stored.
void FillRecord(const StoredReport& stored, ReportRecord& record, bool names) {
    const Layout layout = LayoutOf(stored.packed_);
    const char* at = layout.figures;
    std::size_t text = 0;
    std::size_t shared = 0;
    ForEachField([&](auto field) {
        using F = decltype(field);
        using Type = typename F::Type;
        Type& value = F::Of(record);
        const bool has = stored.Has(F::id);
        if constexpr (kIsOwnText<Type>) {
            const std::string_view kept = layout.texts[text++];
            if (names) {
                value.assign(kept.data(), kept.size());
            } else {
                value.clear();
            }
        } else if constexpr (kIsSharedText<Type>) {
            // Shared texts have no mark: the constructor interns each, empty or not, so the index
            // moves on at each such field.
            value = SharedText::Kept(*stored.shared_[shared++]);
        } else if constexpr (kIsDate<Type>) {
            value = has ? Type(stored.date_) : std::nullopt;
        } else if constexpr (kIsFlag<Type>) {
            value = has;
        } else if (has) {
            // Taken only when marked: an absent figure has no bytes, and reading one would shift
            // all figures after it.
            TakeFigure(at, value);
        } else {
            value.reset();
        }
    });
}

}  // namespace inventory
