#include "inventory/page_model.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "inventory/collation_hint.h"
#include "inventory/table_columns.h"

namespace inventory {
namespace {

CellKind KindOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Number: return CellKind::Number;
        case ColumnKind::Date: return CellKind::Date;
        case ColumnKind::Flag: return CellKind::Flag;
        case ColumnKind::Text: break;
    }
    return CellKind::Text;
}

// Numbers the distinct keys in the order they come: open addressing over a
// power-of-two table, so that a million distinct names cost a few bytes each.
template <typename Key, typename Hash>
class Numbering {
public:
    // The key's number; a new key is numbered next and kept as keep(key)
    // gives it back.
    template <typename Keep>
    std::uint32_t Number(const Key& key, Keep&& keep) {
        if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
        const auto hash = static_cast<std::uint32_t>(Hash()(key));
        std::size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            const std::uint32_t number = static_cast<std::uint32_t>(slots_[slot]) - 1;
            if (slots_[slot] >> 32 == hash && Same(keys_[number], key)) return number;
        }
        keys_.push_back(keep(key));
        slots_[slot] = std::uint64_t{hash} << 32 | keys_.size();
        return static_cast<std::uint32_t>(keys_.size() - 1);
    }

private:
    // A text the rows share is met at the same address again and again.
    static bool Same(std::string_view a, std::string_view b) {
        return a.size() == b.size() && (a.data() == b.data() || a == b);
    }
    template <typename Other>
    static bool Same(const Other& a, const Other& b) {
        return a == b;
    }

    void Grow() {
        std::vector<std::uint64_t> slots(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::uint64_t entry : slots_) {
            if (entry == 0) continue;
            std::size_t slot = (entry >> 32) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = entry;
        }
        slots_ = std::move(slots);
    }

    std::vector<Key> keys_;
    // 0 free, else the key's hash (its low 32 bits) above its number plus one
    std::vector<std::uint64_t> slots_;
};

// What tells a cell's text apart without making it: a figure or a date packed.
struct CellKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const CellKey& other) const { return high == other.high && low == other.low; }
};

struct AddressHash {
    std::size_t operator()(const char* address) const {
        return std::hash<std::uintptr_t>()(reinterpret_cast<std::uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15ull >>
               20;
    }
};

struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const {
        std::uint64_t h = key.high * 0x9E3779B97F4A7C15ull ^ (key.low + 0x632BE59BD9B4E019ull);
        h ^= h >> 31;
        h *= 0xD6E8FEB86659FD93ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

template <typename Number>
CellKey FigureKey(const std::optional<Number>& figure) {
    return figure ? CellKey{1, static_cast<std::uint64_t>(*figure)} : CellKey{};
}

CellKey DateKey(const std::optional<ReportDate>& date) {
    if (!date) return {};
    const auto packed = static_cast<std::uint64_t>(static_cast<std::uint16_t>(date->year)) << 40 |
                        static_cast<std::uint64_t>(date->month) << 32 | static_cast<std::uint64_t>(date->day) << 24 |
                        static_cast<std::uint64_t>(date->hour) << 16 | static_cast<std::uint64_t>(date->minute) << 8 |
                        static_cast<std::uint64_t>(date->second);
    return {date->hasTime ? 2u : 1u, packed};
}

CellKey FlagKey(const std::optional<bool>& flag) { return {flag ? (*flag ? 2u : 1u) : 0u, 0}; }

// Where a column's cells come from: a text the row holds, a key that stands
// for the text (made once per distinct key), or else the column's own cell.
struct CellSource {
    const char* id;
    std::string_view (*stored)(const TableRow& row);
    CellKey (*key)(const TableRow& row);
    bool shared = false;  // a text shared between rows, known by its address first
};

constexpr CellSource kSources[] = {
    {"computer", [](const TableRow& r) -> std::string_view { return r.record.computer; }, nullptr},
    {"os", [](const TableRow& r) -> std::string_view { return r.record.system.str(); }, nullptr, true},
    {"ip", [](const TableRow& r) -> std::string_view { return r.record.ipAddress; }, nullptr},
    {"processor", [](const TableRow& r) -> std::string_view { return r.record.processor.str(); }, nullptr, true},
    {"file", [](const TableRow& r) -> std::string_view { return r.record.fileName; }, nullptr},
    {"date", nullptr, [](const TableRow& r) { return DateKey(r.record.date); }},
    {"first-seen", nullptr, [](const TableRow& r) { return DateKey(r.firstSeen); }},
    {"clock", nullptr, [](const TableRow& r) { return FigureKey(r.record.clockMHz); }},
    {"rating", nullptr,
     [](const TableRow& r) {
         return FlagKey(r.record.clockMHz ? std::optional(r.record.clockIsRating) : std::nullopt);
     }},
    {"memory", nullptr, [](const TableRow& r) { return FigureKey(r.record.memoryMB); }},
    {"disk", nullptr,
     [](const TableRow& r) {
         return r.record.diskGB
                    ? CellKey{static_cast<std::uint64_t>(r.record.diskGB->exponent) + 1, r.record.diskGB->digits}
                    : CellKey{};
     }},
    {"reports", nullptr,
     [](const TableRow& r) {
         return CellKey{1, r.reports};
     }},
    {"age", nullptr, [](const TableRow& r) { return FigureKey(r.ageDays); }},
    {"stale", nullptr, [](const TableRow& r) { return FlagKey(r.stale); }},
};

const CellSource* SourceOf(const char* id) {
    for (const CellSource& source : kSources) {
        if (std::string_view(source.id) == id) return &source;
    }
    return nullptr;
}

// Texts near the collation's order, so that the page's first sort of the
// column takes about one pass; ties of the key in byte order, so that the
// page comes out the same every time.
void PutInCollationOrder(PageColumn& page) {
    std::vector<std::pair<CollationHint, std::uint32_t>> keyed;
    keyed.reserve(page.texts.size());
    for (std::size_t t = 0; t < page.texts.size(); ++t) {
        keyed.emplace_back(CollationHintOf(page.texts[t]), static_cast<std::uint32_t>(t));
    }
    const auto before = [&page](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : page.texts[a.second] < page.texts[b.second];
    };
    // Names come in the table's order, which is often this one already.
    if (std::is_sorted(keyed.begin(), keyed.end(), before)) return;
    std::sort(keyed.begin(), keyed.end(), before);
    std::vector<std::uint32_t> placeOf(keyed.size());
    std::vector<std::string_view> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [hint, text] : keyed) {
        placeOf[text] = static_cast<std::uint32_t>(ordered.size());
        ordered.push_back(page.texts[text]);
    }
    for (std::uint32_t& cell : page.cells) cell = placeOf[cell];
    page.texts = std::move(ordered);
}

}  // namespace

std::size_t PageColumnCount() { return kColumns.size(); }

PageColumnHead PageColumnHeadOf(std::size_t c, Language language) {
    return PageColumnHead{kColumns[c].id, TextOf(kColumns[c].header, language), KindOf(kColumns[c].kind)};
}

PageColumn PageColumnOf(const std::vector<TableRow>& rows, std::size_t c, Language language) {
    const Column& column = kColumns[c];
    const CellStyle style{'.', language};
    PageColumn page{PageColumnHeadOf(c, language), {}, {}, {}};
    page.cells.reserve(rows.size());
    const CellSource* source = SourceOf(column.id);
    const auto kept = [&page](std::string_view text) {
        page.texts.push_back(text);
        return text;
    };
    if (source && source->shared) {
        // By address, then each address's text once: a fleet's many rows
        // share a few copies.
        Numbering<std::string_view, std::hash<std::string_view>> numbering;
        Numbering<const char*, AddressHash> addresses;
        std::vector<std::uint32_t> numberOfAddress;
        for (const TableRow& row : rows) {
            const std::string_view text = source->stored(row);
            const std::uint32_t address = addresses.Number(text.data(), [&](const char* data) {
                numberOfAddress.push_back(numbering.Number(text, kept));
                return data;
            });
            page.cells.push_back(numberOfAddress[address]);
        }
    } else if (source && source->stored) {
        Numbering<std::string_view, std::hash<std::string_view>> numbering;
        for (const TableRow& row : rows) page.cells.push_back(numbering.Number(source->stored(row), kept));
    } else if (source) {
        Numbering<CellKey, CellKeyHash> numbering;
        for (const TableRow& row : rows) {
            page.cells.push_back(numbering.Number(source->key(row), [&](const CellKey& key) {
                kept(page.made.emplace_back(column.cell(row, style)));
                return key;
            }));
        }
    } else {
        Numbering<std::string_view, std::hash<std::string_view>> numbering;
        for (const TableRow& row : rows) {
            const std::string text = column.cell(row, style);
            page.cells.push_back(
                numbering.Number(text, [&](std::string_view made) { return kept(page.made.emplace_back(made)); }));
        }
    }
    if (page.kind != CellKind::Number) PutInCollationOrder(page);
    return page;
}

PageColumn PageColumnOfTexts(std::string id, std::string name, CellKind kind, const std::vector<std::string>& cells) {
    PageColumn page{PageColumnHead{std::move(id), std::move(name), kind}, {}, {}, {}};
    Numbering<std::string_view, std::hash<std::string_view>> numbering;
    for (const std::string& text : cells) {
        page.cells.push_back(numbering.Number(text, [&page](std::string_view kept) {
            page.texts.push_back(kept);
            return kept;
        }));
    }
    return page;
}

}  // namespace inventory
