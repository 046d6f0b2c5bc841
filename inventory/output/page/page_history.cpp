#include "inventory/output/page/page_history.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "inventory/concurrency/pool_parts.h"
#include "inventory/output/page/page_names.h"
#include "inventory/table/computer_changes.h"
#include "inventory/text/json_text.h"
#include "inventory/text/numbering.h"

namespace inventory {
namespace {

constexpr std::uint32_t kUnnumbered = UINT32_MAX;
constexpr std::size_t kChangesInPart = 8192;
constexpr std::size_t kTextsInPart = 4096;
// Room besides for the little the page puts after its history before the
// text goes out, which would otherwise move the whole of it.
constexpr std::size_t kRoomAfter = 64 * 1024;

using Entry = std::initializer_list<std::uint64_t>;

std::size_t DigitsOf(std::uint64_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

// ",[a,b,...]": an entry of a list after the comma that leads to it.
std::size_t LengthOf(Entry entry) {
    std::size_t length = 2 + entry.size();
    for (std::uint64_t number : entry) length += DigitsOf(number);
    return length;
}

char* Write(char* at, Entry entry) {
    *at++ = ',';
    *at++ = '[';
    for (std::uint64_t number : entry) {
        at = std::to_chars(at, at + 20, number).ptr;
        *at++ = ',';
    }
    at[-1] = ']';
    return at;
}

// The list "[...]" of the entries that entries(part, put) puts, a part at
// a time on the pool's threads: each part measured first, so that every one
// is written straight to its place.
template <typename Entries>
class NumberList {
public:
    NumberList(std::size_t parts, WorkerPool& pool, const Entries& entries)
        : pool_(pool), entries_(entries), starts_(parts + 1) {
        ForEachPart(pool_, parts,
                    [&](std::size_t p) { entries_(p, [&](Entry entry) { starts_[p + 1] += LengthOf(entry); }); });
        for (std::size_t p = 0; p < parts; ++p) starts_[p + 1] += starts_[p];
    }

    std::size_t size() const { return std::max<std::size_t>(starts_.back(), 1) + 1; }

    void AppendTo(std::string& out) const {
        const std::size_t at = out.size();
        out.resize(at + starts_.back());
        ForEachPart(pool_, starts_.size() - 1, [&](std::size_t p) {
            char* next = out.data() + at + starts_[p];
            entries_(p, [&](Entry entry) { next = Write(next, entry); });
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
    std::vector<std::size_t> starts_;  // of each part, and the end
};

// The pieces' texts numbered again in the order the page meets them: in
// the reports, piece by piece, then in the changes.
struct PageTexts {
    TextNumbers texts;
    // The page's numbers of each piece's texts.
    std::vector<std::vector<std::uint32_t>> reportTexts;
    std::vector<std::vector<std::uint32_t>> values;
};

PageTexts PageTextsOf(const FleetHistory& history) {
    const std::vector<HistoryPiece>& pieces = history.pieces;
    PageTexts page{TextNumbers(), std::vector<std::vector<std::uint32_t>>(pieces.size()),
                   std::vector<std::vector<std::uint32_t>>(pieces.size())};
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (std::uint32_t t = 0; t < pieces[p].reportTexts.size(); ++t) {
            page.reportTexts[p].push_back(page.texts.Number(pieces[p].reportTexts[t]));
        }
        page.values[p].assign(pieces[p].values.size(), kUnnumbered);
    }
    for (const ChangeAt& at : history.newestFirst) {
        const HistoryChange& change = pieces[at.piece].changes[at.change];
        for (std::uint32_t value : {change.was, change.now}) {
            std::uint32_t& number = page.values[at.piece][value];
            if (number == kUnnumbered) number = page.texts.Number(pieces[at.piece].values[value]);
        }
    }
    return page;
}

// ",\"text\"" for each text, in parts made on the pool's threads.
std::vector<std::string> TextPartsOf(const TextNumbers& texts, WorkerPool& pool) {
    std::vector<std::string> parts((texts.size() + kTextsInPart - 1) / kTextsInPart);
    ForEachPart(pool, parts.size(), [&](std::size_t p) {
        for (std::size_t t = p * kTextsInPart; t < std::min(texts.size(), (p + 1) * kTextsInPart); ++t) {
            parts[p] += ',';
            AppendJsonString(parts[p], texts[static_cast<std::uint32_t>(t)]);
        }
    });
    return parts;
}

}  // namespace

void AppendHistoryData(std::string& out, const TableRows& table, WorkerPool& pool, Language language) {
    const FleetHistory history = HistoryOf(table, pool, CellStyle{'.', language});
    const std::vector<HistoryPiece>& pieces = history.pieces;
    const PageTexts page = PageTextsOf(history);
    std::vector<std::size_t> firstReport(pieces.size());
    for (std::size_t p = 1; p < pieces.size(); ++p) firstReport[p] = firstReport[p - 1] + pieces[p - 1].reports.size();

    // Every part measured before any is written, so that out grows once.
    std::vector<std::string> textParts = TextPartsOf(page.texts, pool);
    const auto reportEntries = [&](std::size_t p, auto&& put) {
        const std::vector<std::uint32_t>& number = page.reportTexts[p];
        for (const HistoryReport& report : pieces[p].reports) {
            put({report.row, number[report.date], number[report.folder], number[report.name], number[report.computer]});
        }
    };
    const NumberList reportList(pieces.size(), pool, reportEntries);
    const std::size_t changes = history.newestFirst.size();
    const auto changeEntries = [&](std::size_t p, auto&& put) {
        for (std::size_t c = p * kChangesInPart; c < std::min(changes, (p + 1) * kChangesInPart); ++c) {
            const ChangeAt& at = history.newestFirst[c];
            const HistoryChange& change = pieces[at.piece].changes[at.change];
            const std::vector<std::uint32_t>& number = page.values[at.piece];
            put({firstReport[at.piece] + change.after, static_cast<std::uint64_t>(change.change.field),
                 number[change.was], number[change.now], change.change.decrease ? 1u : 0u});
        }
    };
    const NumberList changeList((changes + kChangesInPart - 1) / kChangesInPart, pool, changeEntries);

    const std::string textsKey = std::string("{\"") + page::kTextsKey + "\":[";
    const std::string reportsKey = std::string("],\"") + page::kReportsKey + "\":";
    const std::string changesKey = std::string(",\"") + page::kChangesKey + "\":";
    std::size_t size = out.size() + textsKey.size() + reportsKey.size() + reportList.size() + changesKey.size() +
                       changeList.size() + 1;
    for (const std::string& part : textParts) size += part.size();
    out.reserve(size + kRoomAfter);
    out += textsKey;
    for (std::string& part : textParts) {
        // The first text has no comma before it.
        out.append(part, &part == &textParts.front() ? 1 : 0);
        part = std::string();
    }
    out += reportsKey;
    reportList.AppendTo(out);
    out += changesKey;
    changeList.AppendTo(out);
    out += '}';
}

}  // namespace inventory
