#include "inventory/output/page/html_writer.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "inventory/concurrency/ordered_pieces.h"
#include "inventory/output/page/chart_labels.h"
#include "inventory/output/page/page_charts.h"
#include "inventory/output/page/page_files.h"
#include "inventory/output/page/page_history.h"
#include "inventory/output/page/page_names.h"
#include "inventory/output/page/sha256.h"
#include "inventory/table/totals.h"
#include "inventory/text/json_text.h"
#include "inventory/text/tool_texts.h"

namespace inventory {
namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

const char* KindName(CellKind kind) {
    switch (kind) {
        case CellKind::Number: return page::kNumberKind;
        case CellKind::Date: return page::kDateKind;
        case CellKind::Flag: return page::kFlagKind;
        case CellKind::Text: break;
    }
    return page::kTextKind;
}

std::string HashSource(std::string_view text) {
    const auto digest = Sha256(text);
    return "'sha256-" + Base64(digest.data(), digest.size()) + "'";
}

void AppendNumber(std::string& text, std::size_t number) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The page goes out in pieces of about this many bytes, so that only one
// piece of its text is held at a time.
constexpr std::size_t kPieceBytes = 64 * 1024;

class Piece {
public:
    explicit Piece(std::ostream& out) : out_(out) { text_.reserve(kPieceBytes + 4096); }
    ~Piece() { out_ << text_; }

    std::string& text() { return text_; }
    void Put() {
        if (text_.size() < kPieceBytes) return;
        out_ << text_;
        text_.clear();
    }
    void Key(const char* key) {
        text_ += '"';
        text_ += key;
        text_ += "\":";
    }
    void Number(std::size_t number) { AppendNumber(text_, number); }

private:
    std::ostream& out_;
    std::string text_;
};

// A column's texts and cells in pieces of about this many, made on every
// thread while one writes them: a million rows' JSON is too long for one.
constexpr std::size_t kTextsInPiece = 2048;
constexpr std::size_t kCellsInPiece = 16384;

void WriteColumn(Piece& piece, const PageColumn& column, WorkerPool& pool) {
    std::string& page = piece.text();
    page += '{';
    piece.Key(page::kIdKey);
    AppendJsonString(page, column.id);
    page += ',';
    piece.Key(page::kNameKey);
    AppendJsonString(page, column.name);
    page += ',';
    piece.Key(page::kKindKey);
    AppendJsonString(page, KindName(column.kind));
    page += ',';
    piece.Key(page::kTextsKey);
    page += '[';
    const std::size_t textPieces = (column.texts.size() + kTextsInPiece - 1) / kTextsInPiece;
    // The cells' first piece, if empty, still closes the texts.
    const std::size_t cellPieces = std::max<std::size_t>(1, (column.cells.size() + kCellsInPiece - 1) / kCellsInPiece);
    OrderedPieces pieces(textPieces + cellPieces, [&](std::size_t p, std::string& text) {
        if (p < textPieces) {
            for (std::size_t t = p * kTextsInPiece; t < std::min(column.texts.size(), (p + 1) * kTextsInPiece); ++t) {
                if (t > 0) text += ',';
                AppendJsonString(text, column.texts[t].view());
            }
            return;
        }
        p -= textPieces;
        if (p == 0) {
            text += "],\"";
            text += page::kCellsKey;
            text += "\":[";
        }
        for (std::size_t r = p * kCellsInPiece; r < std::min(column.cells.size(), (p + 1) * kCellsInPiece); ++r) {
            if (r > 0) text += ',';
            AppendNumber(text, column.cells[r]);
        }
    });
    pool.Run([&](unsigned index) {
        if (index == 0) {
            pieces.Put([&piece](const std::string& text) {
                piece.text() += text;
                piece.Put();
            });
        }
        pieces.Help();
    });
    piece.text() += "]}";
}

void WriteNumbers(Piece& piece, const std::vector<std::uint8_t>& numbers) {
    piece.text() += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) piece.text() += ',';
        piece.Number(numbers[i]);
        piece.Put();
    }
    piece.text() += ']';
}

struct ChartOfColumn {
    PageChart chart;
    std::size_t column;
};

// What the page's script says to the reader.
void AppendWords(std::string& page, Language language) {
    const std::pair<const char*, TextId> words[] = {
        {"shownOf", TextId::ShownOf},
        {"noReports", TextId::NoReports},
        {"noMatch", TextId::NoMatch},
        {"none", TextId::NoValue},
        {"yes", TextId::Yes},
        {"no", TextId::No},
        {"historyOf", TextId::HistoryOf},
        {"firstReport", TextId::FirstReport},
        {"noChange", TextId::NoChange},
        {"noChanges", TextId::NoChanges},
        {"moreChanges", TextId::MoreChanges},
        {"lostMemory", TextId::LostMemory},
        {"lostMemoryOne", TextId::LostMemoryOne},
        {"lostDisk", TextId::LostDisk},
        {"lostDiskOne", TextId::LostDiskOne},
        {"slowerClock", TextId::SlowerClock},
        {"slowerClockOne", TextId::SlowerClockOne},
        {"digitGroups", TextId::DigitGroupSeparator},
    };
    page += '{';
    for (const auto& [key, text] : words) {
        page += '"';
        page += key;
        page += "\":";
        AppendJsonString(page, TextOf(text, language));
        page += ',';
    }
    // The changes' fields, in the order of ChangeField.
    page += "\"fields\":[";
    for (TextId field : {TextId::FieldMemory, TextId::FieldDisk, TextId::FieldClock, TextId::FieldProcessor,
                         TextId::FieldSystem, TextId::FieldAddress, TextId::FieldName}) {
        if (field != TextId::FieldMemory) page += ',';
        AppendJsonString(page, TextOf(field, language));
    }
    page += "]}";
}

// The data the script draws the table from; each column is made, written
// and let go in turn, keeping only what the charts and stale marks need.
void WriteData(Piece& piece, const TableRows& rows, WorkerPool& pool, bool marksStale, Language language) {
    std::string& page = piece.text();
    page += '{';
    piece.Key(page::kRowsKey);
    piece.Number(rows.size());
    page += ",\n";
    piece.Key(page::kColumnsKey);
    page += '[';
    std::vector<std::optional<ChartOfColumn>> charts(std::size(kChartedColumns));
    std::optional<ChartOfColumn> stale;
    std::optional<std::size_t> memory, disk;
    std::vector<PageColumn> made;
    for (std::size_t c = 0, next = 0; c < PageColumnCount(); ++c, ++next) {
        if (next == made.size()) {
            made.clear();  // the columns written let go before the next are made
            made = PageColumnsFrom(rows, c, language, pool);
            next = 0;
        }
        const PageColumn& column = made[next];
        for (std::size_t k = 0; k < charts.size(); ++k) {
            if (column.id != kChartedColumns[k]) continue;
            if (auto chart = ChartOf(column)) charts[k] = ChartOfColumn{std::move(*chart), c};
        }
        if (marksStale && column.id == "stale") {
            // The column's texts tell the marks; a stale row's reads "yes".
            const std::string_view yes = TextOf(TextId::Yes, language);
            std::vector<std::uint8_t> staleOfText;
            for (const PackedText<char>& text : column.texts) staleOfText.push_back(text.view() == yes);
            stale = ChartOfColumn{StaleChart(std::move(staleOfText)), c};
        }
        if (column.id == "memory") memory = c;
        if (column.id == "disk") disk = c;
        if (c > 0) page += ",\n";
        WriteColumn(piece, column, pool);
        piece.Put();
    }
    page += "],\n";
    piece.Key(page::kTotalsKey);
    page += '{';
    piece.Key(page::kMemoryKey);
    page += memory ? std::to_string(*memory) : "-1";
    page += ',';
    piece.Key(page::kDiskKey);
    page += disk ? std::to_string(*disk) : "-1";
    page += "},\n";
    if (stale) {
        piece.Key(page::kStaleKey);
        page += '{';
        piece.Key(page::kColumnKey);
        piece.Number(stale->column);
        page += ',';
        piece.Key(page::kMarksKey);
        WriteNumbers(piece, stale->chart.barOfText);
        page += "},\n";
        charts.push_back(std::move(stale));
    }
    piece.Key(page::kChartsKey);
    page += '[';
    bool first = true;
    for (const auto& chart : charts) {
        if (!chart) continue;
        if (!first) page += ",\n";
        first = false;
        page += '{';
        piece.Key(page::kTitleKey);
        AppendJsonString(page, ChartTitleIn(chart->chart.title, language));
        page += ',';
        piece.Key(page::kColumnKey);
        piece.Number(chart->column);
        page += ',';
        piece.Key(page::kBarsKey);
        page += '[';
        for (const std::string& bar : chart->chart.bars) {
            if (&bar != &chart->chart.bars.front()) page += ',';
            AppendJsonString(page, BarNameIn(bar, language));
        }
        page += "],";
        piece.Key(page::kBarOfTextKey);
        WriteNumbers(piece, chart->chart.barOfText);
        page += '}';
        piece.Put();
    }
    page += "],\n";
    piece.Key(page::kHistoryKey);
    AppendHistoryData(page, rows, pool, language);
    page += ",\n";
    piece.Key(page::kWordsKey);
    AppendWords(page, language);
    page += '}';
}

// Fills the skeleton: "{{name}}" is the slot of that name, "{{#name}}...{{/name}}"
// a part given once per item of name, or not at all.
class Skeleton {
public:
    Skeleton(Piece& piece, const TableRows& rows, WorkerPool& pool, Language language)
        : piece_(piece), rows_(rows), pool_(pool), language_(language), totals_(TotalsOf(rows, pool)) {}

    void Fill(std::string_view text) {
        while (!text.empty()) {
            const std::size_t open = text.find("{{");
            piece_.text() += text.substr(0, open);
            if (open == std::string_view::npos) return;
            const std::size_t close = text.find("}}", open);
            const std::string_view name = text.substr(open + 2, close - open - 2);
            text.remove_prefix(close + 2);
            if (name.empty() || name.front() != '#') {
                Slot(name);
                continue;
            }
            const std::string end = "{{/" + std::string(name.substr(1)) + "}}";
            const std::size_t partEnd = text.find(end);
            Part(name.substr(1), text.substr(0, partEnd));
            text.remove_prefix(partEnd + end.size());
        }
    }

private:
    void Slot(std::string_view name) {
        std::string& page = piece_.text();
        // "t:Name": the text of that name in the page's language.
        if (name.compare(0, 2, "t:") == 0) {
            if (const auto text = TextNamed(name.substr(2))) page += Escaped(TextOf(*text, language_));
        }
        if (name == "lang") page += language_ == Language::Russian ? "ru" : "en";
        if (name == "style-hash") page += HashSource(page::kStyle);
        if (name == "script-hash") page += HashSource(page::kScript);
        if (name == "style") page += page::kStyle;
        if (name == "script") page += page::kScript;
        if (name == "computers") page += GroupedDigits(std::to_string(totals_.computers), language_);
        if (name == "memory") page += GroupedDigits(totals_.memoryMB.Text(), language_);
        if (name == "disk") page += GroupedDigits(GigabytesText(totals_.diskGB), language_);
        if (name == "stale-count") page += GroupedDigits(std::to_string(totals_.stale), language_);
        if (name == "column-id") page += Escaped(column_->id);
        if (name == "column-kind") page += KindName(column_->kind);
        if (name == "column-name") page += Escaped(column_->name);
        if (name == "column-filter") page += Escaped(Say(language_, TextId::FilterColumn, {column_->name}));
        if (name == "data") WriteData(piece_, rows_, pool_, totals_.marksStale, language_);
        piece_.Put();
    }

    void Part(std::string_view name, std::string_view part) {
        if (name == "stale" && totals_.marksStale) Fill(part);
        if (name == "figures" && column_->kind == CellKind::Number) Fill(part);
        if (name == "columns") {
            for (std::size_t c = 0; c < PageColumnCount(); ++c) {
                column_ = PageColumnHeadOf(c, language_);
                Fill(part);
            }
        }
    }

    Piece& piece_;
    const TableRows& rows_;
    WorkerPool& pool_;
    Language language_;
    Totals totals_;
    std::optional<PageColumnHead> column_;
};

}  // namespace

void WriteHtml(std::ostream& out, const TableRows& rows, WorkerPool& pool, Language language) {
    Piece piece(out);
    Skeleton(piece, rows, pool, language).Fill(page::kSkeleton);
}

void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows, Language language) {
    WorkerPool one(1);
    WriteHtml(out, HeldRows(rows), one, language);
}

}  // namespace inventory
