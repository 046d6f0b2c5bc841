#include "inventory/output/page/page_model.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "inventory/output/page/collated_column.h"
#include "inventory/output/page/collation_hint.h"
#include "inventory/concurrency/parallel_for.h"
#include "inventory/table/row_batches.h"
#include "inventory/table/table_columns.h"
#include "inventory/text/numbering.h"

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
    const auto before = [&page](const Keyed& a, const Keyed& b) {
        return a.first != b.first ? a.first < b.first : page.texts[a.second].view() < page.texts[b.second].view();
    };
    const auto keyed = [&page](std::uint32_t t) { return Keyed(CollationHintOf(page.texts[t].view()), t); };
    constexpr std::size_t kRun = 1 << 16;
    const std::size_t count = page.texts.size();
    std::vector<std::uint32_t> runs(count);
    // The texts often come in this order already.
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

// Columns first to end of rows, made in one pass: each batch numbers its own
// texts, its rows' cells holding those numbers, and then each column on a
// thread of its own numbers the batches' texts in row order, which gives
// the column's in the order first met, and the cells theirs.
std::vector<PageColumn> ColumnsOf(const TableRows& rows, std::size_t first, std::size_t end, Language language,
                                  WorkerPool& pool) {
    const CellStyle style{'.', language};
    using TextNumbering = Numbering<std::string_view, std::hash<std::string_view>>;
    using KeyNumbering = Numbering<CellKey, CellKeyHash>;
    const std::size_t count = rows.size();
    const std::size_t rowsInBatch = RowsInBatch(count, pool);
    const std::size_t batchCount = (count + rowsInBatch - 1) / rowsInBatch;
    const auto batchEnd = [&](std::size_t b) { return std::min(count, (b + 1) * rowsInBatch); };
    std::vector<const Column*> columns;
    std::vector<PageColumn> pages;
    unsigned fields = 0;
    for (std::size_t c = first; c < end; ++c) {
        fields |= kColumns[c].fields;
        columns.push_back(&kColumns[c]);
        pages.push_back(PageColumn{HeadOf(c, language), {}, {}, {}});
        pages.back().cells.resize(count);
        pages.back().kept.resize(1);
    }
    struct BatchColumn {
        TextNumbering texts;
        std::deque<std::string> kept;  // a batch's few texts, where its numbering's keys point
        KeyNumbering keys;
        std::vector<std::string> textOfKey;
    };
    // A wave of batches at a time, so that only one wave's texts are held.
    const std::size_t batchesInWave = pool.size() * kBatchesOfThread;
    std::vector<std::vector<BatchColumn>> wave(batchesInWave);
    std::vector<TextNumbering> texts(columns.size());
    std::vector<KeyNumbering> keys(columns.size());
    for (std::size_t waveFirst = 0; waveFirst < batchCount; waveFirst += batchesInWave) {
        const std::size_t inWave = std::min(batchesInWave, batchCount - waveFirst);
        ParallelFor(pool, inWave, [&](std::size_t w) {
            const std::size_t b = waveFirst + w;
            std::vector<BatchColumn>& batch = wave[w];
            batch.assign(columns.size(), BatchColumn());
            TableRow row;
            for (std::size_t r = b * rowsInBatch; r < batchEnd(b); ++r) {
                rows.Fill(r, row, fields);
                for (std::size_t m = 0; m < columns.size(); ++m) {
                    const Column& column = *columns[m];
                    BatchColumn& own = batch[m];
                    if (column.key) {
                        pages[m].cells[r] = own.keys.Number(column.key(row), [&](const CellKey& key) {
                            own.textOfKey.push_back(column.cell(row, style));
                            return key;
                        });
                        continue;
                    }
                    const auto held = column.heldText;
                    const std::string text = held ? std::string() : column.cell(row, style);
                    pages[m].cells[r] = own.texts.Number(
                        held ? held(row) : std::string_view(text),
                        [&own](std::string_view kept) { return std::string_view(own.kept.emplace_back(kept)); });
                }
            }
        });
        ParallelFor(pool, columns.size(), [&](std::size_t m) {
            PageColumn& page = pages[m];
            std::vector<std::uint32_t> numberOf;
            for (std::size_t w = 0; w < inWave; ++w) {
                const std::size_t b = waveFirst + w;
                BatchColumn& own = wave[w][m];
                numberOf.clear();
                if (columns[m]->key) {
                    const std::vector<CellKey> batchKeys = std::move(own.keys).Keys();
                    for (std::size_t k = 0; k < batchKeys.size(); ++k) {
                        numberOf.push_back(keys[m].Number(batchKeys[k], [&](const CellKey& key) {
                            page.texts.push_back(page.kept.front().Keep(std::string_view(own.textOfKey[k])));
                            return key;
                        }));
                    }
                } else {
                    for (std::string_view text : std::move(own.texts).Keys()) {
                        numberOf.push_back(texts[m].Number(text, [&page](std::string_view kept) {
                            page.texts.push_back(page.kept.front().Keep(kept));
                            return page.texts.back().view();
                        }));
                    }
                }
                for (std::size_t r = b * rowsInBatch; r < batchEnd(b); ++r) page.cells[r] = numberOf[page.cells[r]];
                own = BatchColumn();
            }
        });
    }
    wave = {};
    texts = {};
    keys = {};
    ParallelFor(pool, columns.size(), [&](std::size_t m) {
        pages[m].texts.shrink_to_fit();
        if (pages[m].kind != CellKind::Number) PutInCollationOrder(pages[m]);
    });
    return pages;
}

}  // namespace

std::size_t PageColumnCount() { return kColumns.size(); }

PageColumnHead PageColumnHeadOf(std::size_t c, Language language) { return HeadOf(c, language); }

PageColumn PageColumnOf(const TableRows& rows, std::size_t c, Language language, WorkerPool& pool) {
    if (kColumns[c].date != nullptr) {
        return DateColumnOf(rows, HeadOf(c, language), kColumns[c].fields, kColumns[c].date, pool);
    }
    if (kColumns[c].mostlyDistinct) {
        const auto held = kColumns[c].heldText;
        const CellStyle style{'.', language};
        return CollatedColumnOf(
            rows, HeadOf(c, language), kColumns[c].fields,
            [&](const TableRow& row, std::string& room) -> std::string_view {
                if (held) return held(row);
                room = kColumns[c].cell(row, style);
                return room;
            },
            pool);
    }
    return std::move(ColumnsOf(rows, c, c + 1, language, pool).front());
}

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
