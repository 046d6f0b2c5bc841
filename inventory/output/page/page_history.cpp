#include "inventory/output/page/page_history.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/concurrency/parallel_for.h"
#include "inventory/output/page/page_names.h"
#include "inventory/table/computer_changes.h"
#include "inventory/text/json_text.h"
#include "inventory/text/numbering.h"

namespace inventory {
namespace {

constexpr std::uint32_t kUnnumbered = UINT32_MAX;
constexpr std::size_t kChangesInChunk = 8192;
constexpr std::size_t kTextsInChunk = 4096;
// Room besides for the little the page puts after its history before the
// text goes out, which would otherwise move the whole of it.
constexpr std::size_t kRoomAfter = 64 * 1024;

std::size_t DigitsOf(std::uint64_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

// ",[a,b,...]": an entry of a list after the comma that leads to it.
template <std::size_t N>
std::size_t LengthOf(const std::array<std::uint64_t, N>& entry) {
    std::size_t length = 2 + entry.size();
    for (std::uint64_t number : entry) length += DigitsOf(number);
    return length;
}

template <std::size_t N>
char* Write(char* at, const std::array<std::uint64_t, N>& entry) {
    *at++ = ',';
    *at++ = '[';
    for (std::uint64_t number : entry) {
        at = std::to_chars(at, at + 20, number).ptr;
        *at++ = ',';
    }
    at[-1] = ']';
    return at;
}

// The list "[...]" of the entries that entries(chunk, put) puts, a chunk at
// a time on the pool's threads: each chunk measured first, so that every one
// is written straight to its place.
template <typename Entries>
class NumberList {
public:
    NumberList(std::size_t chunks, WorkerPool& pool, const Entries& entries)
        : pool_(pool), entries_(entries), starts_(chunks + 1) {
        ParallelFor(pool_, chunks,
                    [&](std::size_t c) { entries_(c, [&](const auto& entry) { starts_[c + 1] += LengthOf(entry); }); });
        for (std::size_t c = 0; c < chunks; ++c) starts_[c + 1] += starts_[c];
    }

    std::size_t size() const { return std::max<std::size_t>(starts_.back(), 1) + 1; }

    void AppendTo(std::string& out) const {
        const std::size_t at = out.size();
        out.resize(at + starts_.back());
        ParallelFor(pool_, starts_.size() - 1, [&](std::size_t c) {
            char* next = out.data() + at + starts_[c];
            entries_(c, [&](const auto& entry) { next = Write(next, entry); });
        });
        // The comma before the first entry opens the list.
        if (starts_.back() > 0) {
            out[at] = '[';
        } else {
            out += '[';
        }
        out += ']';
    }

private:
    WorkerPool& pool_;
    const Entries& entries_;
    std::vector<std::size_t> starts_;  // of each chunk, and the end
};

// The batches' texts numbered again in the order the page meets them: in
// the reports, batch by batch, each report's own texts then its values,
// then in the changes.
struct PageTexts {
    TextNumbers texts;
    // The page's numbers of each batch's texts.
    std::vector<std::vector<std::uint32_t>> reportTexts;
    std::vector<std::vector<std::uint32_t>> values;
};

PageTexts PageTextsOf(const FleetHistory& history) {
    const std::vector<HistoryBatch>& batches = history.batches;
    PageTexts page{TextNumbers(), std::vector<std::vector<std::uint32_t>>(batches.size()),
                   std::vector<std::vector<std::uint32_t>>(batches.size())};
    const auto number = [&page](std::vector<std::uint32_t>& numbers, const TextNumbers& texts, std::uint32_t text) {
        if (numbers[text] == kUnnumbered) numbers[text] = page.texts.Number(texts[text]);
    };
    for (std::size_t b = 0; b < batches.size(); ++b) {
        page.reportTexts[b].assign(batches[b].reportTexts.size(), kUnnumbered);
        page.values[b].assign(batches[b].values.size(), kUnnumbered);
        for (const HistoryReport& report : batches[b].reports) {
            for (std::uint32_t text : {report.date, report.folder, report.name, report.computer}) {
                number(page.reportTexts[b], batches[b].reportTexts, text);
            }
            for (std::uint32_t value : report.values) number(page.values[b], batches[b].values, value);
        }
    }
    for (const ChangeAt& at : history.newestFirst) {
        const HistoryChange& change = batches[at.batch].changes[at.change];
        for (std::uint32_t value : {change.was, change.now}) {
            number(page.values[at.batch], batches[at.batch].values, value);
        }
    }
    return page;
}

// ",\"text\"" for each text, in chunks made on the pool's threads.
std::vector<std::string> TextChunksOf(const TextNumbers& texts, WorkerPool& pool) {
    std::vector<std::string> chunks((texts.size() + kTextsInChunk - 1) / kTextsInChunk);
    ParallelFor(pool, chunks.size(), [&](std::size_t c) {
        for (std::size_t t = c * kTextsInChunk; t < std::min(texts.size(), (c + 1) * kTextsInChunk); ++t) {
            chunks[c] += ',';
            AppendJsonString(chunks[c], texts[static_cast<std::uint32_t>(t)]);
        }
    });
    return chunks;
}

}  // namespace

void AppendHistoryData(std::string& out, const TableRows& table, WorkerPool& pool, Language language) {
    AppendHistoryData(out, HistoryOf(table, pool, CellStyle{'.', language}), pool);
}

void AppendHistoryData(std::string& out, const FleetHistory& history, WorkerPool& pool) {
    const std::vector<HistoryBatch>& batches = history.batches;
    const PageTexts page = PageTextsOf(history);
    std::vector<std::size_t> firstReport(batches.size());
    for (std::size_t b = 1; b < batches.size(); ++b)
        firstReport[b] = firstReport[b - 1] + batches[b - 1].reports.size();

    // Every chunk measured before any is written, so that out grows once.
    std::vector<std::string> textChunks = TextChunksOf(page.texts, pool);
    const auto reportEntries = [&](std::size_t b, auto&& put) {
        const std::vector<std::uint32_t>& number = page.reportTexts[b];
        const std::vector<std::uint32_t>& value = page.values[b];
        for (const HistoryReport& report : batches[b].reports) {
            std::array<std::uint64_t, 5 + kChangeCount> entry{report.row, number[report.date], number[report.folder],
                                                              number[report.name], number[report.computer]};
            for (std::size_t rank = 0; rank < kChangeCount; ++rank) entry[5 + rank] = value[report.values[rank]];
            put(entry);
        }
    };
    const NumberList reportList(batches.size(), pool, reportEntries);
    const std::size_t changes = history.newestFirst.size();
    const auto changeEntries = [&](std::size_t k, auto&& put) {
        for (std::size_t c = k * kChangesInChunk; c < std::min(changes, (k + 1) * kChangesInChunk); ++c) {
            const ChangeAt& at = history.newestFirst[c];
            const HistoryChange& change = batches[at.batch].changes[at.change];
            const std::vector<std::uint32_t>& number = page.values[at.batch];
            const auto rank = static_cast<std::uint64_t>(TraitsOf(change.change.field).changeRank);
            put(std::array<std::uint64_t, 5>{firstReport[at.batch] + change.after, rank, number[change.was],
                                             number[change.now], change.change.decrease ? 1u : 0u});
        }
    };
    const NumberList changeList((changes + kChangesInChunk - 1) / kChangesInChunk, pool, changeEntries);

    const std::string textsKey = std::string("{\"") + page::kTextsKey + "\":[";
    const std::string reportsKey = std::string("],\"") + page::kReportsKey + "\":";
    const std::string changesKey = std::string(",\"") + page::kChangesKey + "\":";
    std::size_t size = out.size() + textsKey.size() + reportsKey.size() + reportList.size() + changesKey.size() +
                       changeList.size() + 1;
    for (const std::string& chunk : textChunks) size += chunk.size();
    out.reserve(size + kRoomAfter);
    out += textsKey;
    for (std::string& chunk : textChunks) {
        // The first text has no comma before it.
        out.append(chunk, &chunk == &textChunks.front() ? 1 : 0);
        chunk = std::string();
    }
    out += reportsKey;
    reportList.AppendTo(out);
    out += changesKey;
    changeList.AppendTo(out);
    out += '}';
}

}  // namespace inventory
