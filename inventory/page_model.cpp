#include "inventory/page_model.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "inventory/collation_hint.h"
#include "inventory/row_pieces.h"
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
// power-of-two table of numbers, so that a million distinct names cost a
// few bytes each besides themselves.
template <typename Key, typename Hash>
class Numbering {
public:
    Numbering() = default;
    // Room for most keys from the start, so that neither table is ever
    // held twice while it grows.
    explicit Numbering(std::size_t most) : slots_(SlotsFor(most)) { keys_.reserve(most); }

    // The key's number; a new key is numbered next and kept as keep(key)
    // gives it back.
    template <typename Keep>
    std::uint32_t Number(const Key& key, Keep&& keep) {
        if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t slot = Hash()(key) & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            if (keys_[slots_[slot] - 1] == key) return slots_[slot] - 1;
        }
        keys_.push_back(keep(key));
        slots_[slot] = static_cast<std::uint32_t>(keys_.size());
        return static_cast<std::uint32_t>(keys_.size() - 1);
    }

    // The keys, each at its number.
    std::vector<Key> Keys() && { return std::move(keys_); }

private:
    static std::size_t SlotsFor(std::size_t keys) {
        std::size_t slots = 64;
        while ((keys + 1) * 2 > slots) slots *= 2;
        return slots;
    }

    void Grow() {
        std::vector<std::uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::uint32_t entry : slots_) {
            if (entry == 0) continue;
            std::size_t slot = Hash()(keys_[entry - 1]) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = entry;
        }
        slots_ = std::move(slots);
    }

    std::vector<Key> keys_;
    std::vector<std::uint32_t> slots_;  // 0 free, else the key's number plus one
};

// What tells a cell's text apart without making it: a figure or a date packed.
struct CellKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const CellKey& other) const { return high == other.high && low == other.low; }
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
    bool alone = false;  // a text for each computer: made in a pass of its own
};

constexpr CellSource kSources[] = {
    {"computer", [](const TableRow& r) -> std::string_view { return r.record.computer; }, nullptr, true},
    {"os", [](const TableRow& r) -> std::string_view { return r.record.system.str(); }, nullptr},
    {"ip", [](const TableRow& r) -> std::string_view { return r.record.ipAddress; }, nullptr, true},
    {"processor", [](const TableRow& r) -> std::string_view { return r.record.processor.str(); }, nullptr},
    {"file", [](const TableRow& r) -> std::string_view { return r.record.fileName; }, nullptr, true},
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

bool MadeAlone(std::size_t c) {
    const CellSource* source = SourceOf(kColumns[c].id);
    return source && source->alone;
}

// Texts near the collation's order, so that the page's first sort of the
// column takes about one pass; ties of the key in byte order, so that the
// page comes out the same every time. Sorted in runs, then the runs merged
// with each text's key made again as it comes up: keys for all of a million
// texts at once would cost more than the column.
void PutInCollationOrder(PageColumn& page) {
    using Keyed = std::pair<CollationHint, std::uint32_t>;
    const auto before = [&page](const Keyed& a, const Keyed& b) {
        return a.first != b.first ? a.first < b.first : page.texts[a.second] < page.texts[b.second];
    };
    const auto keyed = [&page](std::uint32_t t) { return Keyed(CollationHintOf(page.texts[t]), t); };
    constexpr std::size_t kRun = 1 << 16;
    const std::size_t count = page.texts.size();
    std::vector<std::uint32_t> runs(count);
    // Names come in the table's order, which is often this one already.
    bool sorted = true;
    std::vector<Keyed> run;
    for (std::size_t first = 0; first < count; first += kRun) {
        const std::size_t end = std::min(count, first + kRun);
        const bool followsLast = run.empty() || !before(keyed(static_cast<std::uint32_t>(first)), run.back());
        run.clear();
        for (std::size_t t = first; t < end; ++t) run.push_back(keyed(static_cast<std::uint32_t>(t)));
        if (!followsLast || !std::is_sorted(run.begin(), run.end(), before)) {
            sorted = false;
            std::sort(run.begin(), run.end(), before);
        }
        for (std::size_t i = 0; i < run.size(); ++i) runs[first + i] = run[i].second;
    }
    run = {};
    if (sorted) return;
    struct Head {
        Keyed key;
        std::size_t at, end;  // in runs
    };
    const auto later = [&before](const Head& a, const Head& b) { return before(b.key, a.key); };
    std::vector<Head> heads;
    for (std::size_t first = 0; first < count; first += kRun) {
        heads.push_back(Head{keyed(runs[first]), first, std::min(count, first + kRun)});
    }
    std::make_heap(heads.begin(), heads.end(), later);
    std::vector<std::uint32_t> placeOf(count);
    for (std::uint32_t place = 0; !heads.empty(); ++place) {
        std::pop_heap(heads.begin(), heads.end(), later);
        Head& head = heads.back();
        placeOf[head.key.second] = place;
        if (++head.at < head.end) {
            head.key = keyed(runs[head.at]);
            std::push_heap(heads.begin(), heads.end(), later);
        } else {
            heads.pop_back();
        }
    }
    runs = {};
    for (std::uint32_t& cell : page.cells) cell = placeOf[cell];
    // In place, each text swapped straight to where it goes.
    for (std::uint32_t t = 0; t < placeOf.size(); ++t) {
        while (placeOf[t] != t) {
            const std::uint32_t place = placeOf[t];
            std::swap(page.texts[t], page.texts[place]);
            std::swap(placeOf[t], placeOf[place]);
        }
    }
}

PageColumnHead HeadOf(std::size_t c, Language language) {
    return PageColumnHead{kColumns[c].id, TextOf(kColumns[c].header, language), KindOf(kColumns[c].kind)};
}

// Columns first to end of rows, made in one pass: each piece numbers its own
// texts, and the pieces' numbers, taken in row order, give the columns' in
// the order first met.
std::vector<PageColumn> ColumnsOf(const TableRows& rows, std::size_t first, std::size_t end, Language language,
                                  WorkerPool& pool) {
    const CellStyle style{'.', language};
    using TextNumbering = Numbering<std::string_view, std::hash<std::string_view>>;
    using KeyNumbering = Numbering<CellKey, CellKeyHash>;
    struct Made {
        const Column* column;
        const CellSource* source;
        PageColumn page;
        TextNumbering texts;  // its keys are the column's texts
        KeyNumbering keys;
    };
    std::vector<Made> made;
    for (std::size_t c = first; c < end; ++c) {
        const CellSource* source = SourceOf(kColumns[c].id);
        // A column alone can have a text for each row.
        made.push_back(Made{&kColumns[c], source, PageColumn{HeadOf(c, language), {}, {}, {}},
                            end - first == 1 ? TextNumbering(rows.size()) : TextNumbering(), KeyNumbering()});
        made.back().page.cells.reserve(rows.size());
    }
    struct ColumnPiece {
        TextNumbering texts;
        std::deque<std::string> kept;  // a piece's few texts, where its numbering's keys point
        KeyNumbering keys;
        std::vector<std::string> textOfKey;
        std::vector<std::uint32_t> cells;
    };
    using Piece = std::vector<ColumnPiece>;
    ForEachRowPiece<Piece>(
        rows, pool,
        [&](const TableRow& row, std::size_t, Piece& piece) {
            piece.resize(made.size());
            for (std::size_t m = 0; m < made.size(); ++m) {
                const Made& column = made[m];
                ColumnPiece& own = piece[m];
                if (column.source && column.source->key) {
                    own.cells.push_back(own.keys.Number(column.source->key(row), [&](const CellKey& key) {
                        own.textOfKey.push_back(column.column->cell(row, style));
                        return key;
                    }));
                    continue;
                }
                const std::string text = column.source ? std::string() : column.column->cell(row, style);
                own.cells.push_back(own.texts.Number(
                    column.source ? column.source->stored(row) : std::string_view(text),
                    [&own](std::string_view kept) { return std::string_view(own.kept.emplace_back(kept)); }));
            }
        },
        [&](Piece& piece) {
            for (std::size_t m = 0; m < piece.size(); ++m) {
                Made& column = made[m];
                ColumnPiece& own = piece[m];
                std::vector<std::uint32_t> numberOf;
                if (column.source && column.source->key) {
                    const std::vector<CellKey> keys = std::move(own.keys).Keys();
                    for (std::size_t k = 0; k < keys.size(); ++k) {
                        numberOf.push_back(column.keys.Number(keys[k], [&](const CellKey& key) {
                            column.page.texts.push_back(
                                column.page.kept.Keep(std::string_view(own.textOfKey[k])).view());
                            return key;
                        }));
                    }
                } else {
                    for (std::string_view text : std::move(own.texts).Keys()) {
                        numberOf.push_back(column.texts.Number(
                            text, [&column](std::string_view kept) { return column.page.kept.Keep(kept).view(); }));
                    }
                }
                for (std::uint32_t cell : own.cells) column.page.cells.push_back(numberOf[cell]);
            }
        });
    std::vector<PageColumn> pages;
    for (Made& column : made) {
        if (!(column.source && column.source->key)) {
            column.page.texts = std::move(column.texts).Keys();
            column.page.texts.shrink_to_fit();
        }
        column.keys = KeyNumbering();
        if (column.page.kind != CellKind::Number) PutInCollationOrder(column.page);
        pages.push_back(std::move(column.page));
    }
    return pages;
}

}  // namespace

std::size_t PageColumnCount() { return kColumns.size(); }

PageColumnHead PageColumnHeadOf(std::size_t c, Language language) { return HeadOf(c, language); }

PageColumn PageColumnOf(const TableRows& rows, std::size_t c, Language language, WorkerPool& pool) {
    return std::move(ColumnsOf(rows, c, c + 1, language, pool).front());
}

std::vector<PageColumn> PageColumnsFrom(const TableRows& rows, std::size_t first, Language language, WorkerPool& pool) {
    std::size_t end = first + 1;
    if (!MadeAlone(first)) {
        while (end < kColumns.size() && !MadeAlone(end)) ++end;
    }
    return ColumnsOf(rows, first, end, language, pool);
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
