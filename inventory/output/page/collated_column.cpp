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

// The place of sample s (0 on) of a batch's size sorted texts. Batches of
// rows in key order often hold their texts alike (a site's addresses, a
// month's dates), and samples at the same places in each would fall on a
// few texts of the whole: each batch's are moved on by its number, so that
// together they come from everywhere.
std::size_t SamplePlace(std::size_t size, std::size_t s, std::size_t batch) {
    constexpr std::size_t kSteps = kSamplesInBatch * kSamplesInBatch;
    return size * (s * kSamplesInBatch + batch % kSamplesInBatch) / kSteps;
}
// Ranges for each thread: enough that a slow one is caught up by the others.
constexpr std::size_t kRangesInThread = 4;

// The hint as two numbers that order as its bytes do, compared at once.
struct Keyed {
    std::uint64_t high, low;
    std::string_view text;
};

bool Before(const Keyed& a, const Keyed& b) {
    if (a.high != b.high) return a.high < b.high;
    return a.low != b.low ? a.low < b.low : a.text < b.text;
}

std::uint64_t BigEndian(const CollationHint& hint, std::size_t from) {
    std::uint64_t number = 0;
    for (std::size_t i = from; i < from + 8; ++i) number = number << 8 | hint[i];
    return number;
}

Keyed KeyedOf(std::string_view text) {
    const CollationHint hint = CollationHintOf(text);
    return Keyed{BigEndian(hint, 0), BigEndian(hint, 8), text};
}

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
        for (std::size_t s = 0; s < kSamplesInBatch && !batch.sorted.empty(); ++s) {
            const std::size_t place = SamplePlace(batch.sorted.size(), s, &batch - batches.data());
            samples.push_back(KeyedOf(batch.sorted[place].view()));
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

// Below the seconds of any day a report can give (1601 on).
constexpr std::int64_t kSecondsBias = std::int64_t{1} << 40;

// A date as a number that orders as its text does: none first, then by
// the day, a day alone before its moments, the moments by their time.
std::uint64_t DateKey(const std::optional<ReportDate>& date) {
    if (!date) return 0;
    const std::int64_t seconds = date->hasTime ? date->Seconds() : date->DayNumber() * 86400;
    return (static_cast<std::uint64_t>(seconds + kSecondsBias) << 1 | (date->hasTime ? 1u : 0u)) + 1;
}

// The date again from its number (not 0), for its text.
ReportDate DateOfKey(std::uint64_t key) {
    const std::int64_t seconds = static_cast<std::int64_t>((key - 1) >> 1) - kSecondsBias;
    const std::int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    const std::int64_t second = seconds - days * 86400;
    // Civil from days, after Howard Hinnant's algorithm, as DayNumber's inverse.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    ReportDate date;
    date.year = static_cast<std::int16_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    date.month = static_cast<std::int8_t>(month);
    date.day = static_cast<std::int8_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.hour = static_cast<std::int8_t>(second / 3600);
    date.minute = static_cast<std::int8_t>(second / 60 % 60);
    date.second = static_cast<std::int8_t>(second % 60);
    date.hasTime = ((key - 1) & 1) != 0;
    return date;
}

}  // namespace

PageColumn DateColumnOf(const TableRows& rows, PageColumnHead head, unsigned fields, const RowDate& date,
                        WorkerPool& pool) {
    PageColumn page{std::move(head), {}, {}, {}};
    const std::size_t count = rows.size();
    const std::size_t rowsInBatch = RowsInBatch(count, pool);
    const std::size_t batchCount = (count + rowsInBatch - 1) / rowsInBatch;
    const auto batchEnd = [&](std::size_t b) { return std::min(count, (b + 1) * rowsInBatch); };
    // Each batch's distinct dates in order; then the order cut into ranges
    // by a sample of them, each range's dates from every batch gathered and
    // sorted on one thread, the ranges end to end.
    std::vector<std::uint64_t> keys(count);
    std::vector<std::vector<std::uint64_t>> runs(batchCount);
    ParallelFor(pool, batchCount, [&](std::size_t b) {
        TableRow row;
        for (std::size_t r = b * rowsInBatch; r < batchEnd(b); ++r) {
            rows.Fill(r, row, fields);
            keys[r] = DateKey(date(row));
        }
        std::vector<std::uint64_t>& run = runs[b];
        run.assign(keys.begin() + static_cast<std::ptrdiff_t>(b * rowsInBatch),
                   keys.begin() + static_cast<std::ptrdiff_t>(batchEnd(b)));
        std::sort(run.begin(), run.end());
        run.erase(std::unique(run.begin(), run.end()), run.end());
        run.shrink_to_fit();
    });
    std::vector<std::uint64_t> cuts;
    for (std::size_t b = 0; b < runs.size(); ++b) {
        for (std::size_t s = 0; s < kSamplesInBatch && !runs[b].empty(); ++s) {
            cuts.push_back(runs[b][SamplePlace(runs[b].size(), s, b)]);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    const std::size_t rangeCount = std::min<std::size_t>(cuts.size() + 1, pool.size() * kRangesInThread);
    std::vector<std::uint64_t> bounds;  // range r holds the dates from bounds[r - 1] up to bounds[r]
    for (std::size_t r = 1; r < rangeCount; ++r) {
        const std::uint64_t cut = cuts[cuts.size() * r / rangeCount];
        if (bounds.empty() || bounds.back() < cut) bounds.push_back(cut);
    }
    cuts = {};
    std::vector<std::vector<std::uint64_t>> ranges(bounds.size() + 1);
    ParallelFor(pool, ranges.size(), [&](std::size_t k) {
        std::vector<std::uint64_t>& range = ranges[k];
        for (const std::vector<std::uint64_t>& run : runs) {
            const auto from = k == 0 ? run.begin() : std::lower_bound(run.begin(), run.end(), bounds[k - 1]);
            const auto to = k == bounds.size() ? run.end() : std::lower_bound(run.begin(), run.end(), bounds[k]);
            range.insert(range.end(), from, to);
        }
        std::sort(range.begin(), range.end());
        range.erase(std::unique(range.begin(), range.end()), range.end());
    });
    runs = {};
    std::vector<std::uint64_t> distinct;
    std::size_t distinctCount = 0;
    for (const std::vector<std::uint64_t>& range : ranges) distinctCount += range.size();
    distinct.reserve(distinctCount);
    for (std::vector<std::uint64_t>& range : ranges) {
        distinct.insert(distinct.end(), range.begin(), range.end());
        range = {};
    }

    page.cells.resize(count);
    ParallelFor(pool, batchCount, [&](std::size_t b) {
        for (std::size_t r = b * rowsInBatch; r < batchEnd(b); ++r) {
            const auto at = std::lower_bound(distinct.begin(), distinct.end(), keys[r]);
            page.cells[r] = static_cast<std::uint32_t>(at - distinct.begin());
        }
    });
    keys = {};
    page.texts.resize(distinct.size());
    page.kept.resize(pool.size());
    constexpr std::size_t kTextsInTask = 4096;
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned thread) {
        std::string text;
        for (std::size_t first = next.fetch_add(kTextsInTask); first < distinct.size();
             first = next.fetch_add(kTextsInTask)) {
            for (std::size_t t = first; t < std::min(distinct.size(), first + kTextsInTask); ++t) {
                if (distinct[t] == 0) continue;  // no date: the empty text
                text.clear();
                DateOfKey(distinct[t]).AppendIsoText(text);
                page.texts[t] = page.kept[thread].Keep(std::string_view(text));
            }
        }
    });
    return page;
}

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
