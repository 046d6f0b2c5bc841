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

// Texts sampled from each piece to cut the order into ranges.
constexpr std::size_t kSamplesInPiece = 8;
// Ranges for each thread: enough that a slow one is caught up by the others.
constexpr std::size_t kRangesInThread = 4;

struct Keyed {
    CollationHint hint;
    std::string_view text;
};

bool Before(const Keyed& a, const Keyed& b) { return a.hint != b.hint ? a.hint < b.hint : a.text < b.text; }

Keyed KeyedOf(std::string_view text) { return Keyed{CollationHintOf(text), text}; }

// A piece's distinct texts in order; while the column is made, the cells of
// its rows are places in this order.
struct TextPiece {
    std::vector<PackedText<char>> sorted;
    std::vector<std::uint32_t> numberOf;  // each sorted text's number in the column
};

// One range of the order: where it lies in each piece's sorted texts, and
// its distinct texts.
struct OrderRange {
    std::vector<std::uint32_t> from, to;
    std::vector<PackedText<char>> texts;
    std::uint32_t first = 0;  // the column's number of its first text
};

// The piece's texts numbered, kept, and sorted; its cells their places.
void MakePiece(const TableRows& rows, std::size_t first, std::size_t end, unsigned parts, const RowText& text,
               TextArena& kept, std::vector<std::uint32_t>& cells, TextPiece& piece) {
    Numbering<std::string_view, std::hash<std::string_view>> numbering(end - first);
    std::vector<PackedText<char>> texts;  // in the order of their numbers
    TableRow row;
    std::string room;
    for (std::size_t r = first; r < end; ++r) {
        rows.Fill(r, row, parts);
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
    piece.sorted.reserve(texts.size());
    for (std::uint32_t place = 0; place < order.size(); ++place) {
        placeOf[order[place]] = place;
        piece.sorted.push_back(texts[order[place]]);
    }
    for (std::size_t r = first; r < end; ++r) cells[r] = placeOf[cells[r]];
    piece.numberOf.resize(texts.size());
}

// Texts that cut the order into about ranges parts of like size.
std::vector<Keyed> CutsOf(const std::vector<TextPiece>& pieces, std::size_t ranges) {
    std::vector<Keyed> samples;
    for (const TextPiece& piece : pieces) {
        for (std::size_t s = 1; s <= kSamplesInPiece && !piece.sorted.empty(); ++s) {
            samples.push_back(KeyedOf(piece.sorted[piece.sorted.size() * s / (kSamplesInPiece + 1)].view()));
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

// The range's part of every piece merged: its distinct texts, and for each
// piece's text its number within the range.
void MergeRange(std::vector<TextPiece>& pieces, OrderRange& range) {
    struct Head {
        Keyed key;
        std::uint32_t piece, at;
    };
    const auto later = [](const Head& a, const Head& b) { return Before(b.key, a.key); };
    std::vector<Head> heads;
    for (std::uint32_t p = 0; p < pieces.size(); ++p) {
        if (range.from[p] < range.to[p])
            heads.push_back(Head{KeyedOf(pieces[p].sorted[range.from[p]].view()), p, range.from[p]});
    }
    std::make_heap(heads.begin(), heads.end(), later);
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), later);
        Head& head = heads.back();
        if (range.texts.empty() || head.key.text != range.texts.back().view()) {
            range.texts.push_back(pieces[head.piece].sorted[head.at]);
        }
        pieces[head.piece].numberOf[head.at] = static_cast<std::uint32_t>(range.texts.size() - 1);
        if (++head.at < range.to[head.piece]) {
            head.key = KeyedOf(pieces[head.piece].sorted[head.at].view());
            std::push_heap(heads.begin(), heads.end(), later);
        } else {
            heads.pop_back();
        }
    }
}

}  // namespace

PageColumn CollatedColumnOf(const TableRows& rows, PageColumnHead head, unsigned parts, const RowText& text,
                            WorkerPool& pool) {
    PageColumn page{std::move(head), {}, {}, {}};
    const std::size_t count = rows.size();
    const std::size_t rowsInPiece = RowsInPiece(count, pool);
    const std::size_t pieceCount = (count + rowsInPiece - 1) / rowsInPiece;
    page.cells.resize(count);
    page.kept.resize(pool.size());
    std::vector<TextPiece> pieces(pieceCount);
    std::atomic<std::size_t> nextPiece{0};
    pool.Run([&](unsigned thread) {
        for (std::size_t p = nextPiece++; p < pieceCount; p = nextPiece++) {
            MakePiece(rows, p * rowsInPiece, std::min(count, (p + 1) * rowsInPiece), parts, text, page.kept[thread],
                      page.cells, pieces[p]);
        }
    });

    const std::vector<Keyed> cuts = CutsOf(pieces, pool.size() * kRangesInThread);
    std::vector<OrderRange> ranges(cuts.size() + 1);
    ForEachPart(pool, ranges.size(), [&](std::size_t k) {
        OrderRange& range = ranges[k];
        for (const TextPiece& piece : pieces) {
            range.from.push_back(k == 0 ? 0 : FirstNotBefore(piece.sorted, cuts[k - 1]));
            range.to.push_back(k == cuts.size() ? static_cast<std::uint32_t>(piece.sorted.size())
                                                : FirstNotBefore(piece.sorted, cuts[k]));
        }
        MergeRange(pieces, range);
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

    ForEachPart(pool, pieceCount, [&](std::size_t p) {
        TextPiece& piece = pieces[p];
        for (const OrderRange& range : ranges) {
            for (std::uint32_t at = range.from[p]; at < range.to[p]; ++at) piece.numberOf[at] += range.first;
        }
        for (std::size_t r = p * rowsInPiece; r < std::min(count, (p + 1) * rowsInPiece); ++r) {
            page.cells[r] = piece.numberOf[page.cells[r]];
        }
        piece = TextPiece();
    });
    return page;
}

}  // namespace inventory
