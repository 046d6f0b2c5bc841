/*
 * Makes the page's columns out of table rows: each distinct text is stored once, and each row
 * holds the number of its text. Ordinary columns that stand side by side are made together by
 * ColumnsOf, whose batches number their texts apart before the numbers are merged in row order;
 * columns other than numbers are then put near collation order. A mostly distinct column goes
 * alone through CollatedColumnOf instead. The texts point into the arenas in the column's kept, so
 * the two must stay together.
 */
#include "inventory/output/page/page_model.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "inventory/output/page/collated_column.h"
#include "inventory/output/page/collation_hint.h"
#include "inventory/table/row_batches.h"
#include "inventory/table/table_columns.h"
#include "inventory/text/numbering.h"

namespace inventory {
namespace {

// With no default, a compiler can warn of a kind added later and not handled here.
CellKind KindOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Number: return CellKind::Number;
        case ColumnKind::Date: return CellKind::Date;
        case ColumnKind::Flag: return CellKind::Flag;
        case ColumnKind::Text: break;
    }
    return CellKind::Text;
}

// Mixes both halves of the key, with products that wrap as unsigned numbers may. The last shift
// folds the upper bits into the lower ones, which would otherwise be lost where size_t has 32
// bits.
struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const {
        std::uint64_t h = key.high * 0x9E3779B97F4A7C15ull ^ (key.low + 0x632BE59BD9B4E019ull);
        h ^= h >> 31;
        h *= 0xD6E8FEB86659FD93ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

// Texts near the collation's order, so that the page's first sort of the
// column takes about one pass; ties of the key in byte order, so that the
// page comes out the same every time. Sorted in runs, then the runs merged
// with each text's key made again as it comes up: keys for all of a million
// texts at once would cost more than the column.
void PutInCollationOrder(PageColumn& page) {
    using Keyed = std::pair<CollationHint, std::uint32_t>;
    // The hint alone may be equal for different texts. As the texts are distinct, comparing their
    // bytes then leaves no ties, so the result doesn't depend on how the sort treats equals.
    const auto before = [&page](const Keyed& a, const Keyed& b) {
        return a.first != b.first ? a.first < b.first : page.texts[a.second].view() < page.texts[b.second].view();
    };
    const auto keyed = [&page](std::uint32_t t) { return Keyed(CollationHintOf(page.texts[t].view()), t); };
    constexpr std::size_t kRun = 1 << 16;
    const std::size_t count = page.texts.size();
    // Holds text numbers, sorted within each run; the texts themselves stay where they are until
    // the end.
    std::vector<std::uint32_t> runs(count);
    // The texts often come in this order already.
    bool sorted = true;
    std::vector<Keyed> run;
    for (std::size_t first = 0; first < count; first += kRun) {
        const std::size_t end = std::min(count, first + kRun);
        // The run still holds the one before, so its last entry is that run's greatest; this must
        // be read before the clear below. If every run is in order and none starts before the last
        // one's end, the whole column is in order.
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
    // The standard heap keeps the greatest on top, so the comparison is turned round to bring up
    // the text that comes first.
    const auto later = [&before](const Head& a, const Head& b) { return before(b.key, a.key); };
    // One key for each run is held at a time: a million texts make 16 runs, so 16 keys.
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
        // The run's next text takes the place of the one just used. The vector doesn't grow here,
        // so the reference stays good; a run that is used up drops out.
        if (++head.at < head.end) {
            head.key = keyed(runs[head.at]);
            std::push_heap(heads.begin(), heads.end(), later);
        } else {
            heads.pop_back();
        }
    }
    runs = {};
    // Must come before the swaps below, which turn placeOf into the identity as they go.
    for (std::uint32_t& cell : page.cells) cell = placeOf[cell];
    // In place, each text swapped straight to where it goes.
    for (std::uint32_t t = 0; t < placeOf.size(); ++t) {
        // Each swap brings one text to its final place. With c, a, b and places 2, 0, 1, the first
        // swap gives b, a, c and places 1, 0, 2, the second a, b, c and places 0, 1, 2.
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

// Columns first to end of rows, made in one pass: each batch numbers its own
// texts, and the batches' numbers, taken in row order, give the columns' in
// the order first met.
std::vector<PageColumn> ColumnsOf(const TableRows& rows, std::size_t first, std::size_t end, Language language,
                                  WorkerPool& pool) {
    const CellStyle style{'.', language};
    using TextNumbering = Numbering<std::string_view, std::hash<std::string_view>>;
    using KeyNumbering = Numbering<CellKey, CellKeyHash>;
    // The column's state across batches. Only one of the two numberings is used: keys where the
    // column has a key function, texts otherwise.
    struct Made {
        const Column* column;
        PageColumn page;
        TextNumbering texts;  // its keys are the column's texts
        KeyNumbering keys;
    };
    std::vector<Made> made;
    unsigned fields = 0;
    for (std::size_t c = first; c < end; ++c) {
        // One pass has to serve all the columns, so the fields they name are joined in one mask.
        fields |= kColumns[c].fields;
        made.push_back(
            Made{&kColumns[c], PageColumn{HeadOf(c, language), {}, {}, {}}, TextNumbering(), KeyNumbering()});
        made.back().page.cells.reserve(rows.size());
        // One arena is enough, since only the merging step puts texts in it.
        made.back().page.kept.resize(1);
    }
    struct BatchColumn {
        TextNumbering texts;
        // A deque doesn't move its strings as it grows. In a vector, short strings would move with
        // their characters, and the views used as keys would point to nothing.
        std::deque<std::string> kept;  // a batch's few texts, where its numbering's keys point
        KeyNumbering keys;
        std::vector<std::string> textOfKey;
        std::vector<std::uint32_t> cells;
    };
    using Batch = std::vector<BatchColumn>;
    ForEachRowBatch<Batch>(
        rows, fields, pool,
        [&](const TableRow& row, std::size_t, Batch& batch) {
            batch.resize(made.size());
            for (std::size_t m = 0; m < made.size(); ++m) {
                const Made& column = made[m];
                BatchColumn& own = batch[m];
                // With a key, the cell's text is made only when the batch first meets that key,
                // not for each row. Equal keys must therefore mean equal text, and different keys
                // different text, or a text would stand twice in the column.
                if (column.column->key) {
                    own.cells.push_back(own.keys.Number(column.column->key(row), [&](const CellKey& key) {
                        own.textOfKey.push_back(column.column->cell(row, style));
                        return key;
                    }));
                    continue;
                }
                const auto held = column.column->heldText;
                // A text the row holds already is looked up through a view, with no string made
                // for it; otherwise the string must live until Number has copied what is new.
                const std::string text = held ? std::string() : column.column->cell(row, style);
                own.cells.push_back(own.texts.Number(
                    held ? held(row) : std::string_view(text),
                    [&own](std::string_view kept) { return std::string_view(own.kept.emplace_back(kept)); }));
            }
        },
        [&](Batch& batch) {
            // Turns the batch's numbers into the column's. If the column already has a, b and the
            // batch numbered b, c as 0, 1, numberOf becomes 1, 2. It writes to made without a lock
            // and appends the cells, so batches have to come one at a time in row order.
            for (std::size_t m = 0; m < batch.size(); ++m) {
                Made& column = made[m];
                BatchColumn& own = batch[m];
                std::vector<std::uint32_t> numberOf;
                if (column.column->key) {
                    const std::vector<CellKey> keys = std::move(own.keys).Keys();
                    for (std::size_t k = 0; k < keys.size(); ++k) {
                        numberOf.push_back(column.keys.Number(keys[k], [&](const CellKey& key) {
                            column.page.texts.push_back(
                                column.page.kept.front().Keep(std::string_view(own.textOfKey[k])));
                            return key;
                        }));
                    }
                } else {
                    for (std::string_view text : std::move(own.texts).Keys()) {
                        numberOf.push_back(column.texts.Number(text, [&column](std::string_view kept) {
                            column.page.texts.push_back(column.page.kept.front().Keep(kept));
                            // The key must point to the column's own copy, as the batch's strings
                            // don't outlast the batch.
                            return column.page.texts.back().view();
                        }));
                    }
                }
                for (std::uint32_t cell : own.cells) column.page.cells.push_back(numberOf[cell]);
            }
        });
    std::vector<PageColumn> pages;
    for (Made& column : made) {
        column.page.texts.shrink_to_fit();
        // The numberings have done their work and are let go before the sort takes memory of its
        // own.
        column.texts = TextNumbering();
        column.keys = KeyNumbering();
        // Figures keep the order first met, since the page sorts them by value and not by
        // collation.
        if (column.page.kind != CellKind::Number) PutInCollationOrder(column.page);
        pages.push_back(std::move(column.page));
    }
    return pages;
}

}  // namespace

std::size_t PageColumnCount() { return kColumns.size(); }

PageColumnHead PageColumnHeadOf(std::size_t c, Language language) { return HeadOf(c, language); }

// Gives the same kind of column either way, but a mostly distinct one skips the numbering in
// batches, which would save little where few texts repeat.
PageColumn PageColumnOf(const TableRows& rows, std::size_t c, Language language, WorkerPool& pool) {
    if (kColumns[c].mostlyDistinct) {
        const auto held = kColumns[c].heldText;
        const CellStyle style{'.', language};
        return CollatedColumnOf(
            rows, HeadOf(c, language), kColumns[c].fields,
            [&](const TableRow& row, std::string& room) -> std::string_view {
                // The view points into the row or into room, so it holds only until room is
                // written again.
                if (held) return held(row);
                room = kColumns[c].cell(row, style);
                return room;
            },
            pool);
    }
    return std::move(ColumnsOf(rows, c, c + 1, language, pool).front());
}

// Returns one column or several, so a caller goes on from first plus the number returned. If only
// column 3 is mostly distinct, a call from 0 gives columns 0 to 2, and a call from 3 gives that
// one alone. first must be a valid column.
std::vector<PageColumn> PageColumnsFrom(const TableRows& rows, std::size_t first, Language language, WorkerPool& pool) {
    std::vector<PageColumn> made;
    if (kColumns[first].mostlyDistinct) {
        made.push_back(PageColumnOf(rows, first, language, pool));
        return made;
    }
    std::size_t end = first + 1;
    while (end < kColumns.size() && !kColumns[end].mostlyDistinct) ++end;
    return ColumnsOf(rows, first, end, language, pool);
}

// Works on the calling thread and leaves the texts in the order first met, whatever the kind:
// cells x, y, x give texts x, y and numbers 0, 1, 0. The texts are copied, so the cells passed in
// need not outlive the call.
PageColumn PageColumnOfTexts(std::string id, std::string name, CellKind kind, const std::vector<std::string>& cells) {
    PageColumn page{PageColumnHead{std::move(id), std::move(name), kind}, {}, {}, {}};
    page.kept.resize(1);
    Numbering<std::string_view, std::hash<std::string_view>> numbering;
    for (const std::string& text : cells) {
        page.cells.push_back(numbering.Number(text, [&page](std::string_view kept) {
            page.texts.push_back(page.kept.front().Keep(kept));
            return page.texts.back().view();
        }));
    }
    return page;
}

}  // namespace inventory
