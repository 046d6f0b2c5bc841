#include "inventory/output/page/collated_column.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "inventory/concurrency/parallel_for.h"
#include "inventory/output/page/collation_hint.h"
#include "inventory/table/row_batches.h"
#include "inventory/text/numbering.h"

namespace inventory {
namespace {

// Texts sampled from each batch to cut the order into ranges.
constexpr std::size_t kSamplesInBatch = 8;
// Ranges for each thread: enough that a slow one is caught up by the others.
constexpr std::size_t kRangesInThread = 4;

struct Keyed {
    CollationHint hint;
    std::string_view text;
};

bool Before(const Keyed& a, const Keyed& b) { return a.hint != b.hint ? a.hint < b.hint : a.text < b.text; }

Keyed KeyedOf(std::string_view text) { return Keyed{CollationHintOf(text), text}; }

// A batch's distinct texts in order; while the column is made, the cells of
// its rows are places in this order.
struct BatchTexts {
    std::vector<PackedText<char>> sorted;
    std::vector<std::uint32_t> numberOf;  // each sorted text's number in the column
};

// One range of the order: where it lies in each batch's sorted texts, and
// its distinct texts.
struct OrderRange {
    std::vector<std::uint32_t> from, to;
    std::vector<PackedText<char>> texts;
    std::uint32_t first = 0;  // the column's number of its first text
};

// The batch's texts numbered, kept, and sorted; its cells their places.
void SortBatchTexts(const TableRows& rows, std::size_t first, std::size_t end, unsigned fields, const RowText& text,
                    TextArena& kept, std::vector<std::uint32_t>& cells, BatchTexts& batch) {
    Numbering<std::string_view, std::hash<std::string_view>> numbering(end - first);
    std::vector<PackedText<char>> texts;  // in the order of their numbers
    TableRow row;
    std::string room;
    for (std::size_t r = first; r < end; ++r) {
        rows.Fill(r, row, fields);
        cells[r] = numbering.Number(text(row, room), [&](std::string_view t) {
            texts.push_back(kept.Keep(t));
            return texts.back().view();
        });
    }
    numbering = {};
    std::vector<Keyed> keyed;
    keyed.reserve(texts.size());
    for (const PackedText<char>& t : texts) keyed.push_back(KeyedOf(t.view()));
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&keyed](std::uint32_t a, std::uint32_t b) { return Before(keyed[a], keyed[b]); });
    std::vector<std::uint32_t> placeOf(texts.size());
    batch.sorted.reserve(texts.size());
    for (std::uint32_t place = 0; place < order.size(); ++place) {
        placeOf[order[place]] = place;
        batch.sorted.push_back(texts[order[place]]);
    }
    for (std::size_t r = first; r < end; ++r) cells[r] = placeOf[cells[r]];
    batch.numberOf.resize(texts.size());
}

// Texts that cut the order into about that many ranges of like size.
std::vector<Keyed> CutsOf(const std::vector<BatchTexts>& batches, std::size_t ranges) {
    std::vector<Keyed> samples;
    for (const BatchTexts& batch : batches) {
        for (std::size_t s = 1; s <= kSamplesInBatch && !batch.sorted.empty(); ++s) {
            samples.push_back(KeyedOf(batch.sorted[batch.sorted.size() * s / (kSamplesInBatch + 1)].view()));
        }
    }
    std::sort(samples.begin(), samples.end(), Before);
    std::vector<Keyed> cuts;
    for (std::size_t k = 1; k < ranges && !samples.empty(); ++k) {
        const Keyed& cut = samples[samples.size() * k / ranges];
        if (cuts.empty() || Before(cuts.back(), cut)) cuts.push_back(cut);
    }
    return cuts;
}

std::uint32_t FirstNotBefore(const std::vector<PackedText<char>>& sorted, const Keyed& cut) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), cut, [](const PackedText<char>& t, const Keyed& c) {
        return Before(KeyedOf(t.view()), c);
    });
    return static_cast<std::uint32_t>(at - sorted.begin());
}

// The range's share of every batch merged: its distinct texts, and for each
// batch's text its number within the range.
void MergeRange(std::vector<BatchTexts>& batches, OrderRange& range) {
    struct Head {
        Keyed key;
        std::uint32_t batch, at;
    };
    const auto later = [](const Head& a, const Head& b) { return Before(b.key, a.key); };
    std::vector<Head> heads;
    for (std::uint32_t b = 0; b < batches.size(); ++b) {
        if (range.from[b] < range.to[b])
            heads.push_back(Head{KeyedOf(batches[b].sorted[range.from[b]].view()), b, range.from[b]});
    }
    std::make_heap(heads.begin(), heads.end(), later);
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), later);
        Head& head = heads.back();
        if (range.texts.empty() || head.key.text != range.texts.back().view()) {
            range.texts.push_back(batches[head.batch].sorted[head.at]);
        }
        batches[head.batch].numberOf[head.at] = static_cast<std::uint32_t>(range.texts.size() - 1);
        if (++head.at < range.to[head.batch]) {
            head.key = KeyedOf(batches[head.batch].sorted[head.at].view());
            std::push_heap(heads.begin(), heads.end(), later);
        } else {
            heads.pop_back();
        }
    }
}

}  // namespace

PageColumn CollatedColumnOf(const TableRows& rows, PageColumnHead head, unsigned fields, const RowText& text,
                            WorkerPool& pool) {
    PageColumn page{std::move(head), {}, {}, {}};
    const std::size_t count = rows.size();
    const std::size_t rowsInBatch = RowsInBatch(count, pool);
    const std::size_t batchCount = (count + rowsInBatch - 1) / rowsInBatch;
    page.cells.resize(count);
    page.kept.resize(pool.size());
    std::vector<BatchTexts> batches(batchCount);
    std::atomic<std::size_t> nextBatch{0};
    pool.Run([&](unsigned thread) {
        for (std::size_t b = nextBatch++; b < batchCount; b = nextBatch++) {
            SortBatchTexts(rows, b * rowsInBatch, std::min(count, (b + 1) * rowsInBatch), fields, text,
                           page.kept[thread], page.cells, batches[b]);
        }
    });

    const std::vector<Keyed> cuts = CutsOf(batches, pool.size() * kRangesInThread);
    std::vector<OrderRange> ranges(cuts.size() + 1);
    ParallelFor(pool, ranges.size(), [&](std::size_t k) {
        OrderRange& range = ranges[k];
        for (const BatchTexts& batch : batches) {
            range.from.push_back(k == 0 ? 0 : FirstNotBefore(batch.sorted, cuts[k - 1]));
            range.to.push_back(k == cuts.size() ? static_cast<std::uint32_t>(batch.sorted.size())
                                                : FirstNotBefore(batch.sorted, cuts[k]));
        }
        MergeRange(batches, range);
    });
    std::size_t texts = 0;
    for (OrderRange& range : ranges) {
        range.first = static_cast<std::uint32_t>(texts);
        texts += range.texts.size();
    }
    page.texts.reserve(texts);
    for (OrderRange& range : ranges) {
        page.texts.insert(page.texts.end(), range.texts.begin(), range.texts.end());
        range.texts = {};
    }

    ParallelFor(pool, batchCount, [&](std::size_t b) {
        BatchTexts& batch = batches[b];
        for (const OrderRange& range : ranges) {
            for (std::uint32_t at = range.from[b]; at < range.to[b]; ++at) batch.numberOf[at] += range.first;
        }
        for (std::size_t r = b * rowsInBatch; r < std::min(count, (b + 1) * rowsInBatch); ++r) {
            page.cells[r] = batch.numberOf[page.cells[r]];
        }
        batch = BatchTexts();
    });
    return page;
}

}  // namespace inventory
