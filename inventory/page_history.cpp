#include "inventory/page_history.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "inventory/computer_changes.h"
#include "inventory/json_text.h"
#include "inventory/page/page_names.h"
#include "inventory/pool_parts.h"
#include "inventory/text_numbers.h"

namespace inventory {
namespace {

constexpr std::uint32_t kUnnumbered = UINT32_MAX;
constexpr std::size_t kChangesInPart = 8192;
constexpr std::size_t kTextsInPart = 4096;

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

// The page's numbers of one piece's texts.
struct PieceNumbers {
    std::vector<std::uint32_t> reportTexts;
    std::vector<std::uint32_t> values;  // numbered as the changes come to them
};

}  // namespace

void AppendHistoryData(std::string& out, const TableRows& table, WorkerPool& pool, Language language) {
    const FleetHistory history = HistoryOf(table, pool, CellStyle{'.', language});
    const std::vector<HistoryPiece>& pieces = history.pieces;
    // The pieces' texts numbered again in the order the page meets them: in
    // the reports, piece by piece, then in the changes.
    TextNumbers texts;
    std::vector<PieceNumbers> numbers(pieces.size());
    std::vector<std::size_t> firstReport(pieces.size());
    std::size_t reports = 0;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (std::uint32_t t = 0; t < pieces[p].reportTexts.size(); ++t) {
            numbers[p].reportTexts.push_back(texts.Of(pieces[p].reportTexts[t]));
        }
        numbers[p].values.assign(pieces[p].values.size(), kUnnumbered);
        firstReport[p] = reports;
        reports += pieces[p].reports.size();
    }
    for (const ChangeAt& at : history.newestFirst) {
        const HistoryChange& change = pieces[at.piece].changes[at.change];
        for (std::uint32_t value : {change.was, change.now}) {
            std::uint32_t& number = numbers[at.piece].values[value];
            if (number == kUnnumbered) number = texts.Of(pieces[at.piece].values[value]);
        }
    }

    // The texts in parts as well, so that the whole is measured before any
    // of it is written and out grows only once.
    std::vector<std::string> textParts((texts.size() + kTextsInPart - 1) / kTextsInPart);
    ForEachPart(pool, textParts.size(), [&](std::size_t p) {
        for (std::size_t t = p * kTextsInPart; t < std::min(texts.size(), (p + 1) * kTextsInPart); ++t) {
            textParts[p] += ',';
            AppendJsonString(textParts[p], texts[static_cast<std::uint32_t>(t)]);
        }
    });
    const auto reportEntries = [&](std::size_t p, auto&& put) {
        const std::vector<std::uint32_t>& number = numbers[p].reportTexts;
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
            const std::vector<std::uint32_t>& number = numbers[at.piece].values;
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
    out.reserve(size);
    out += textsKey;
    for (std::string& part : textParts) {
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
