/*
 * Turns the distinct texts of a page column into labelled bars and gives the bar of each text, so
 * rows are counted only to rank and never stored in the result. ChartOf picks the way by column
 * id: names go through ChartOfTexts, which merges texts with one label and ranks the labels by
 * rows, while figures go through ChartOfFigures, which orders the bars by the lower bound of their
 * bucket. The labelling and bucket functions keep no state, and the public ProcessorFamily,
 * MemoryBucket and DiskBucket give the same labels as the charts.
 */
#include "inventory/output/page/page_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

namespace inventory {
namespace {

// The words must already be in the form Normalised gives, with single blanks and no trade marks,
// and must not start with a blank: NamesWords reads the character before each match.
struct Family {
    const char* words;  // lower case, as whole words
    const char* label;
};

// Names that hold another come first ("pentium 4" before "pentium"); the bare
// "core" comes last, since AMD texts say "Dual Core" too.
constexpr Family kFamilies[] = {
    {"core i3", "Intel Core i3"},
    {"core i5", "Intel Core i5"},
    {"core i7", "Intel Core i7"},
    {"core i9", "Intel Core i9"},
    {"core ultra", "Intel Core Ultra"},
    {"core 2", "Intel Core 2"},
    {"core2", "Intel Core 2"},
    {"pentium 4", "Intel Pentium 4"},
    {"pentium iii", "Intel Pentium III"},
    {"pentium ii", "Intel Pentium II"},
    {"pentium pro", "Intel Pentium Pro"},
    {"pentium m", "Intel Pentium M"},
    {"pentium d", "Intel Pentium D"},
    {"pentium", "Intel Pentium"},
    {"celeron", "Intel Celeron"},
    {"xeon", "Intel Xeon"},
    {"atom", "Intel Atom"},
    {"athlon 64", "AMD Athlon 64"},
    {"athlon xp", "AMD Athlon XP"},
    {"athlon mp", "AMD Athlon MP"},
    {"athlon", "AMD Athlon"},
    {"duron", "AMD Duron"},
    {"sempron", "AMD Sempron"},
    {"turion", "AMD Turion"},
    {"phenom", "AMD Phenom"},
    {"opteron", "AMD Opteron"},
    {"ryzen", "AMD Ryzen"},
    {"epyc", "AMD EPYC"},
    {"k6", "AMD K6"},
    {"k5", "AMD K5"},
    {"cyrix", "Cyrix"},
    {"cyrixinstead", "Cyrix"},
    {"via", "VIA"},
    {"core", "Intel Core"},
};

// Tried only after every family has failed. "genuineintel" and "authenticamd" need entries of
// their own, because "intel" and "amd" are not whole words inside them.
constexpr Family kMakers[] = {
    {"genuineintel", "Intel, other"},
    {"intel", "Intel, other"},
    {"authenticamd", "AMD, other"},
    {"amd", "AMD, other"},
};

// Capitals are left out because the text is lower case by now. Bytes from 0x80 up belong to UTF-8
// letters and signs, so a name that touches one is not taken as a whole word.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

// Lower case, trade marks and runs of blanks made one blank, so that
// "Intel(R) Core(TM)2" reads "intel core 2".
std::string Normalised(std::string_view text) {
    std::string lower;
    for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const char* mark : {"(r)", "(tm)", "\xC2\xAE", "\xE2\x84\xA2"}) {
        // Marks are sought after lowering, so "(R)" and "(r)" are both met. Each blank put in is
        // shorter than its mark, so the search comes to an end.
        for (std::size_t at; (at = lower.find(mark)) != std::string::npos;) lower.replace(at, std::strlen(mark), " ");
    }
    // The leading blank gives even a name at the very start a character before it, which
    // NamesWords relies on. It also means that an empty or all-blank text comes out as exactly "
    // ".
    std::string out = " ";
    for (char c : lower) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank || out.back() != ' ') out += blank ? ' ' : c;
    }
    return out;
}

// A match counts only if neither neighbour is a word character, and a failed one moves the search
// on by one character. "pentium ii" is thus not found in "pentium iii", while "k6" is found in
// "amd-k6".
bool NamesWords(const std::string& text, const std::string& words) {
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const std::size_t end = at + words.size();
        if (!IsWordCharacter(text[at - 1]) && (end == text.size() || !IsWordCharacter(text[end]))) return true;
    }
    return false;
}

// How many rows hold each text of the column.
std::vector<std::size_t> RowsOfTexts(const PageColumn& column) {
    std::vector<std::size_t> rows(column.texts.size());
    for (std::uint32_t text : column.cells) ++rows[text];
    return rows;
}

// Applies to the known labels only: with "unknown" besides, a chart of texts can have nine bars,
// well within the uint8_t that holds a bar's number.
constexpr std::size_t kMostBars = 8;
constexpr char kUnknown[] = "unknown";
constexpr char kNoFigure[] = "no figure";

// Bars by count, most first; past kMostBars the rarest share one bar, and
// "unknown" is always last. Each distinct text is labelled once.
PageChart ChartOfTexts(const char* title, const PageColumn& column, std::string (*labelOf)(std::string_view)) {
    const std::vector<std::size_t> rowsOfText = RowsOfTexts(column);
    std::unordered_map<std::string, int> distinctOf;
    std::vector<std::pair<std::string, std::size_t>> distinct;  // label, rows
    std::vector<int> labelOfText;
    labelOfText.reserve(column.texts.size());
    for (std::size_t t = 0; t < column.texts.size(); ++t) {
        std::string label = labelOf(column.texts[t].view());
        // The map takes a copy of the label as its key, so the label itself can still be moved
        // into distinct below. Texts with the same label share one entry and their rows add up.
        const auto found = distinctOf.try_emplace(label, static_cast<int>(distinct.size()));
        if (found.second) distinct.emplace_back(std::move(label), 0);
        distinct[found.first->second].second += rowsOfText[t];
        labelOfText.push_back(found.first->second);
    }
    PageChart chart{title, {}, {}};
    std::vector<int> byCount;
    int unknown = -1;
    for (std::size_t d = 0; d < distinct.size(); ++d) {
        // Found by comparing labels, so a labelling function must return kUnknown itself for a
        // text it cannot name; another wording would be ranked among the ordinary bars.
        if (distinct[d].first == kUnknown)
            unknown = static_cast<int>(d);
        else
            byCount.push_back(static_cast<int>(d));
    }
    // Ties in name order.
    std::sort(byCount.begin(), byCount.end(), [&](int a, int b) {
        return distinct[a].second != distinct[b].second ? distinct[a].second > distinct[b].second
                                                        : distinct[a].first < distinct[b].first;
    });
    std::vector<std::uint8_t> barOf(distinct.size());
    // The shared bar takes one of the places: 8 labels keep 8 bars, but 10 labels keep the first 7
    // and the other 3 go into "other (3 kinds)".
    const std::size_t kept = byCount.size() > kMostBars ? kMostBars - 1 : byCount.size();
    for (std::size_t i = 0; i < kept; ++i) {
        barOf[byCount[i]] = static_cast<std::uint8_t>(chart.bars.size());
        chart.bars.push_back(distinct[byCount[i]].first);
    }
    if (kept < byCount.size()) {
        const auto other = static_cast<std::uint8_t>(chart.bars.size());
        chart.bars.push_back("other (" + std::to_string(byCount.size() - kept) + " kinds)");
        for (std::size_t i = kept; i < byCount.size(); ++i) barOf[byCount[i]] = other;
    }
    if (unknown >= 0) {
        barOf[unknown] = static_cast<std::uint8_t>(chart.bars.size());
        chart.bars.push_back(kUnknown);
    }
    chart.barOfText.reserve(labelOfText.size());
    // Two steps lead from a text to its bar: the text gives its label's number in distinct, and
    // barOf gives the bar that label got after ranking.
    for (int d : labelOfText) chart.barOfText.push_back(barOf[d]);
    return chart;
}

// The lower bound is both the sort key and the identity of a bar in ChartOfFigures, so two buckets
// with the same bound must have the same label.
struct Bucket {
    double from;
    std::string label;
};

// Rounds the base-2 logarithm, not the figure: 255 gives 7.99, so 8 and "256 MB"; 2052 gives
// 11.003, so 11 and "2 GB". Figures below 1 are caught first, as the logarithm of 0 is no number
// to round.
Bucket MemoryBucketOf(double megabytes) {
    if (megabytes < 1) return {0, "0 MB"};
    const int exponent = static_cast<int>(std::lround(std::log2(megabytes)));
    const char* units[] = {"MB", "GB", "TB", "PB"};
    // Ten powers of two make a unit, so exponent 11 is unit 1 with 2 to the power 1 left over.
    // Past the last unit the number grows instead.
    const int unit = std::min(exponent / 10, 3);
    const double shown = std::ldexp(1.0, exponent - unit * 10);
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %s", shown, units[unit]);
    return {std::ldexp(1.0, exponent), text};
}

struct Range {
    double from;
    const char* label;
};

// Each range holds figures from its own start up to the next one's.
constexpr Range kDiskRanges[] = {
    {0, "under 0.1 GB"}, {0.1, "0.1–0.2 GB"}, {0.2, "0.2–0.5 GB"},  {0.5, "0.5–1 GB"},    {1, "1–2 GB"},
    {2, "2–5 GB"},       {5, "5–10 GB"},      {10, "10–20 GB"},     {20, "20–50 GB"},     {50, "50–100 GB"},
    {100, "100–200 GB"}, {200, "200–500 GB"}, {500, "500–1000 GB"}, {1000, "1–2 TB"},     {2000, "2–5 TB"},
    {5000, "5–10 TB"},   {10000, "10–20 TB"}, {20000, "20–50 TB"},  {50000, "50–100 TB"}, {100000, "100 TB or more"},
};

Bucket DiskBucketOf(double gigabytes) {
    const Range* range = kDiskRanges;
    for (const Range& next : kDiskRanges) {
        if (gigabytes >= next.from) range = &next;
    }
    return {range->from, range->label};
}

// Bars in the order of their figures, "no figure" last; each distinct text
// is read as a figure once.
PageChart ChartOfFigures(const char* title, const PageColumn& column, Bucket (*bucketOf)(double)) {
    // Keyed by lower bound, so the bars come out in the order of their figures whatever order the
    // texts have, and a bucket met again adds nothing.
    std::map<double, std::string> labels;
    std::vector<double> fromOfText;
    fromOfText.reserve(column.texts.size());
    bool blank = false;
    for (const PackedText<char>& packed : column.texts) {
        const std::string_view text = packed.view();
        if (text.empty()) {
            blank = true;
            // NAN stands for an empty text and must not reach the map as a key, since it compares
            // false with everything; the last loop tests for it before looking up a bar.
            fromOfText.push_back(NAN);
            continue;
        }
        const Bucket bucket = bucketOf(std::strtod(std::string(text).c_str(), nullptr));
        labels.emplace(bucket.from, bucket.label);
        fromOfText.push_back(bucket.from);
    }
    PageChart chart{title, {}, {}};
    std::map<double, std::uint8_t> barOf;
    for (const auto& entry : labels) {
        barOf[entry.first] = static_cast<std::uint8_t>(chart.bars.size());
        chart.bars.push_back(entry.second);
    }
    if (blank) chart.bars.push_back(kNoFigure);
    // Means the "no figure" bar only when blank is set, and is used only then. With no texts at
    // all the subtraction wraps, but there is no text left to give the number to.
    const auto noFigure = static_cast<std::uint8_t>(chart.bars.size() - 1);
    chart.barOfText.reserve(fromOfText.size());
    for (double from : fromOfText) chart.barOfText.push_back(std::isnan(from) ? noFigure : barOf[from]);
    return chart;
}

// "Microsoft Windows XP" becomes "Windows XP", while a text that is nothing but the maker and its
// blank is kept whole, so that no bar has an empty label.
std::string SystemLabel(std::string_view system) {
    constexpr std::string_view kMaker = "Microsoft ";
    if (system.empty()) return kUnknown;
    return std::string(system.compare(0, kMaker.size(), kMaker) == 0 && system.size() > kMaker.size()
                           ? system.substr(kMaker.size())
                           : system);
}

}  // namespace

std::string ProcessorFamily(std::string_view processor) {
    const std::string text = Normalised(processor);
    if (text == " ") return kUnknown;
    for (const Family& family : kFamilies) {
        if (NamesWords(text, family.words)) return family.label;
    }
    for (const Family& maker : kMakers) {
        if (NamesWords(text, maker.words)) return maker.label;
    }
    return "other";
}

std::string MemoryBucket(double megabytes) { return MemoryBucketOf(megabytes).label; }

std::string DiskBucket(double gigabytes) { return DiskBucketOf(gigabytes).label; }

// The ids must agree with kChartedColumns; a column with another id gets no chart.
std::optional<PageChart> ChartOf(const PageColumn& column) {
    std::optional<PageChart> chart;
    if (column.id == "os") chart = ChartOfTexts("OS", column, SystemLabel);
    if (column.id == "memory") chart = ChartOfFigures("Memory", column, MemoryBucketOf);
    if (column.id == "disk") chart = ChartOfFigures("Disk", column, DiskBucketOf);
    if (column.id == "processor") {
        chart = ChartOfTexts("Processor", column, [](std::string_view text) { return ProcessorFamily(text); });
    }
    if (chart && chart->bars.empty()) chart.reset();
    return chart;
}

// The values become bar numbers as they stand, so each must be 0 for fresh or 1 for stale.
PageChart StaleChart(std::vector<std::uint8_t> staleOfText) {
    return PageChart{"Fresh / stale", {"fresh", "stale"}, std::move(staleOfText)};
}

}  // namespace inventory
