/*
 * Fills a page skeleton and sends the result to a stream, holding back only a buffer of text.
 * Plain stretches of the skeleton are copied, slots are replaced by values, and parts are repeated
 * per column or field, or dropped. Two slots carry JSON: a short object with the first rows, then
 * the full data, column by column, with charts and histories. One OutputChunk takes all the text
 * and passes it on when full; a long column's JSON is made in pieces on the pool's threads and
 * appended to it in order. A column's number is its place in the page's column order throughout,
 * which ties heads, cells, charts and totals together.
 */
#include "inventory/output/page/html_writer.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "inventory/concurrency/ordered_output.h"
#include "inventory/output/page/chart_labels.h"
#include "inventory/output/page/page_charts.h"
#include "inventory/output/page/page_files.h"
#include "inventory/output/page/page_history.h"
#include "inventory/output/page/page_names.h"
#include "inventory/parse/report_fields.h"
#include "inventory/table/computer_changes.h"
#include "inventory/table/table_columns.h"
#include "inventory/table/totals.h"
#include "inventory/text/json_text.h"
#include "inventory/text/tool_texts.h"

namespace inventory {
namespace {

// Covers element content and attributes in either kind of quotes. Each input character is looked
// at once, so an ampersand already part of an entity is escaped again: "&amp;" comes out as
// "&amp;amp;". The bytes of multi-byte UTF-8 characters match no case and pass unchanged.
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

// Text leaves the switch and shares the last return with any value outside the enumeration. Having
// no default lets a compiler warn when a new kind is added but not handled.
const char* KindName(CellKind kind) {
    switch (kind) {
        case CellKind::Number: return page::kNumberKind;
        case CellKind::Date: return page::kDateKind;
        case CellKind::Flag: return page::kFlagKind;
        case CellKind::Text: break;
    }
    return page::kTextKind;
}

// The longest 64-bit number has 20 digits, so 24 places always suffice and the error code of
// to_chars needs no look. It writes no terminating zero, hence the append up to the returned end.
void AppendNumber(std::string& text, std::size_t number) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The page goes out in chunks of about this many bytes, so that only one
// chunk of its text is held at a time.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Holds the page's text that has not yet gone to the stream, which must outlive it. Writers append
// straight to the string and nothing limits its size in between, so long output has to call
// WriteIfFull often enough itself.
class OutputChunk {
public:
    // The limit is usually crossed in the middle of an append, so the spare 4096 bytes let the
    // text run a little past 65536 without a reallocation.
    explicit OutputChunk(std::ostream& out) : out_(out) { text_.reserve(kChunkBytes + 4096); }
    // Sends what came after the last full chunk. The stream has the whole page only once this
    // object is gone.
    ~OutputChunk() { out_ << text_; }

    // The same string for the object's whole life: WriteIfFull empties it in place, so a reference
    // kept across that call still holds, but a position or view into the text does not.
    std::string& text() { return text_; }
    // May be called between any two appends, even in the middle of a JSON array, as the pieces
    // simply follow one another in the stream.
    void WriteIfFull() {
        if (text_.size() < kChunkBytes) return;
        out_ << text_;
        text_.clear();
    }
    // The key is not escaped, so it must hold no quotes or backslashes. The comma before it is
    // left to the caller.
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

// A column's texts and cells in chunks of about this many, made on every
// thread while one writes them: a million rows' JSON is too long for one.
constexpr std::size_t kTextsInChunk = 2048;
// A cell is just a short number, so a chunk takes eight times as many cells as texts.
constexpr std::size_t kCellsInChunk = 16384;

// Writes one object with two arrays. The chunks are numbered through both, texts first: 5000 texts
// and 20000 cells make 3 + 2 chunks, where chunk 3 closes the texts and starts the cells, and
// chunk 4 holds cells 16384 to 19999. Without texts, chunk 0 is already the first of the cells.
void WriteColumn(OutputChunk& chunk, const PageColumn& column, WorkerPool& pool) {
    std::string& page = chunk.text();
    page += '{';
    chunk.Key(page::kTextsKey);
    page += '[';
    const std::size_t textChunks = (column.texts.size() + kTextsInChunk - 1) / kTextsInChunk;
    // The cells' first chunk, if empty, still closes the texts.
    const std::size_t cellChunks = std::max<std::size_t>(1, (column.cells.size() + kCellsInChunk - 1) / kCellsInChunk);
    // Several threads run this at once, each call for its own chunk number and string; it only
    // reads the column, so no lock is needed here.
    OrderedOutput output(textChunks + cellChunks, [&](std::size_t c, std::string& text) {
        if (c < textChunks) {
            for (std::size_t t = c * kTextsInChunk; t < std::min(column.texts.size(), (c + 1) * kTextsInChunk); ++t) {
                // The comma goes by the place in the whole column, not in the chunk: chunk 1
                // starts with one before text 2048, because chunk 0 ended without it.
                if (t > 0) text += ',';
                AppendJsonString(text, column.texts[t].view());
            }
            return;
        }
        // From here c counts the chunks of cells; it is a copy, so the caller's number is
        // untouched.
        c -= textChunks;
        if (c == 0) {
            text += "],\"";
            text += page::kCellsKey;
            text += "\":[";
        }
        for (std::size_t r = c * kCellsInChunk; r < std::min(column.cells.size(), (c + 1) * kCellsInChunk); ++r) {
            if (r > 0) text += ',';
            AppendNumber(text, column.cells[r]);
        }
    });
    // Only index 0 writes to the page's buffer, which therefore needs no lock; the other threads
    // just make chunks. A pool of one thread, as the last WriteHtml uses, has to do both jobs on
    // the same thread.
    pool.Run([&](unsigned index) {
        if (index == 0) {
            output.WriteInOrder([&chunk](const std::string& text) {
                chunk.text() += text;
                chunk.WriteIfFull();
            });
        }
        output.MakeChunks();
    });
    // The last chunk leaves the cells' array open, so it is closed here, after all threads are
    // done.
    chunk.text() += "]}";
}

// Each byte is widened to a size_t on its way to Number, so 65 is written as the digits 65 and not
// as the letter A. The check after every number keeps a long array from piling up in the buffer.
void WriteNumbers(OutputChunk& chunk, const std::vector<std::uint8_t>& numbers) {
    chunk.text() += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) chunk.text() += ',';
        chunk.Number(numbers[i]);
        chunk.WriteIfFull();
    }
    chunk.text() += ']';
}

// Ties a chart to its column's number. The chart has to own its data, because the column it was
// made from is let go before the charts are written.
struct ChartOfColumn {
    PageChart chart;
    std::size_t column;
};

// What the page's script says to the reader.
void AppendWords(std::string& page, Language language) {
    // The keys are the names the script looks the texts up by, and go out unescaped; the texts are
    // escaped as JSON.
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
        {"lostMemory", TextId::LostMemory},
        {"lostMemoryOne", TextId::LostMemoryOne},
        {"lostDisk", TextId::LostDisk},
        {"lostDiskOne", TextId::LostDiskOne},
        {"slowerClock", TextId::SlowerClock},
        {"slowerClockOne", TextId::SlowerClockOne},
        {"ratingMark", TextId::RatingMark},
        {"mb", TextId::UnitMB},
        {"gb", TextId::UnitGB},
        {"tb", TextId::UnitTB},
        {"mhz", TextId::UnitMHz},
        {"days", TextId::UnitDays},
        {"reportedAs", TextId::ReportedAs},
        {"lostCount", TextId::LostCount},
        {"lostMark", TextId::LostMark},
        {"lostMarkShort", TextId::LostMarkShort},
        {"manyRows", TextId::ManyRows},
        {"printCut", TextId::PrintCut},
        {"exportFile", TextId::ExportFile},
    };
    page += '{';
    for (const auto& [key, text] : words) {
        page += '"';
        page += key;
        page += "\":";
        AppendJsonString(page, TextOf(text, language));
        // Right after the last word too, since the fields' array always follows.
        page += ',';
    }
    // The changes' fields, each at its place among a report's changes.
    page += "\"fields\":[";
    for (ReportField field : kChangeOrder) {
        // Comparing with the front finds the first item only as long as no field stands twice in
        // kChangeOrder.
        if (field != kChangeOrder.front()) page += ',';
        AppendJsonString(page, TextOf(TraitsOf(field).changeName, language));
    }
    page += "]}";
}

// The page's own name of a column where its cells show a unit of their own
// (the CSV's heading names the unit of its figures).
std::string ShownName(const PageColumnHead& head, Language language) {
    // Just these ids get another name; any other column shows its head's name. WriteFirst hands
    // the script both, so "memory" is shown under the ChartMemory text while its CSV heading stays
    // head.name.
    const std::pair<const char*, TextId> shown[] = {{"memory", TextId::ChartMemory},
                                                    {"disk", TextId::ChartDisk},
                                                    {"clock", TextId::ColumnClockShown},
                                                    {"age", TextId::ColumnDaysShown}};
    for (const auto& [id, text] : shown) {
        if (head.id == id) return TextOf(text, language);
    }
    return head.name;
}

// The first rows the script draws before the rest of the data is read.
constexpr std::size_t kFirstRows = 80;

// The date of the newest report of row r in which a field the scheduled
// check looks at (memory, disks) went down, empty without one.
std::string NewestLoss(const TableRows& rows, std::size_t r) {
    TableRow row;
    rows.FillHistory(r, row);
    // A row without a history gives the same empty text as one that never lost anything.
    if (!row.history) return std::string();
    const std::vector<ReportRecord>& reports = *row.history;
    // Goes from the newest pair of reports to the oldest, taking the later ones to stand last:
    // three reports give i = 2, then 1, each compared with the one before it. With no report or a
    // single one the body never runs.
    for (std::size_t i = reports.size(); i-- > 1;) {
        for (const FieldChange& change : ChangesBetween(reports[i - 1], reports[i])) {
            // The first hit ends the search, so older losses are not looked at. Both conditions
            // count: a decrease in an unchecked field is passed over.
            if (TraitsOf(change.field).checked && change.decrease)
                return reports[i].date ? reports[i].date->IsoText() : std::string();
        }
    }
    return std::string();
}

// What the script needs before the rest: its words, the columns' names and
// kinds, the dating, the fields that count as changes, and the first rows'
// cells, stale marks and losses.
void WriteFirst(OutputChunk& chunk, const TableRows& rows, const PageDating& dating, Language language) {
    // Nothing in this function calls WriteIfFull, so the whole object gathers in the buffer until
    // Slot checks it afterwards. The limit of kFirstRows keeps its rows few.
    std::string& page = chunk.text();
    page += '{';
    chunk.Key(page::kRowsKey);
    chunk.Number(rows.size());
    page += ',';
    chunk.Key(page::kColumnsKey);
    page += '[';
    for (std::size_t c = 0; c < PageColumnCount(); ++c) {
        const PageColumnHead head = PageColumnHeadOf(c, language);
        if (c > 0) page += ',';
        page += '{';
        chunk.Key(page::kIdKey);
        AppendJsonString(page, head.id);
        page += ',';
        chunk.Key(page::kNameKey);
        AppendJsonString(page, ShownName(head, language));
        page += ',';
        chunk.Key(page::kCsvKey);
        AppendJsonString(page, head.name);
        page += ',';
        chunk.Key(page::kKindKey);
        AppendJsonString(page, KindName(head.kind));
        page += '}';
    }
    page += "],";
    chunk.Key(page::kAsOfKey);
    // Keeps the day and drops the time: "2024-05-06 07:08:09" becomes "2024-05-06", and a text of
    // ten characters stays as it is. Without a date the script gets an empty string.
    AppendJsonString(page, dating.asOf ? dating.asOf->IsoText().substr(0, 10) : std::string());
    page += ',';
    chunk.Key(page::kPeriodKey);
    // A bare number or an unquoted null, so the script can tell "no period" from a period of 0
    // days.
    page += dating.staleDays ? std::to_string(*dating.staleDays) : "null";
    page += ',';
    chunk.Key(page::kChangeFieldsKey);
    page += '[';
    for (ReportField field : kChangeOrder) {
        if (field != kChangeOrder.front()) page += ',';
        page += '{';
        chunk.Key(page::kIdKey);
        AppendJsonString(page, TraitsOf(field).column);
        page += ',';
        chunk.Key(page::kCheckedKey);
        page += TraitsOf(field).checked ? "true" : "false";
        page += '}';
    }
    page += "],\n";
    const CellStyle style{'.', language};
    // A table of 5 rows gives 5, so no row past the end is asked for.
    const std::size_t shown = std::min(rows.size(), kFirstRows);
    TableRow row;
    chunk.Key(page::kFirstRowsKey);
    page += '[';
    for (std::size_t r = 0; r < shown; ++r) {
        rows.Fill(r, row, kRowWhole);
        page += r > 0 ? ",[" : "[";
        for (std::size_t c = 0; c < PageColumnCount(); ++c) {
            if (c > 0) page += ',';
            // The first rows carry their cells as finished texts, row by row, so they can be drawn
            // without the columns' data from WriteData.
            AppendJsonString(page, kColumns[c].cell(row, style));
        }
        page += ']';
    }
    page += "],";
    chunk.Key(page::kLostKey);
    page += '[';
    // One entry for every row above, an empty string where there is no loss, so that both arrays
    // share their row numbers.
    for (std::size_t r = 0; r < shown; ++r) {
        if (r > 0) page += ',';
        AppendJsonString(page, NewestLoss(rows, r));
    }
    page += "],";
    chunk.Key(page::kWordsKey);
    AppendWords(page, language);
    page += '}';
}

// The data the script draws the table from; each column is made, written
// and let go in turn, keeping only what the charts and stale marks need.
void WriteData(OutputChunk& chunk, const TableRows& rows, std::optional<FleetHistory>* kept, WorkerPool& pool,
               bool marksStale, Language language) {
    // The object is written front to back, so the charts and stale marks are gathered while the
    // columns go by and written after them.
    std::string& page = chunk.text();
    page += '{';
    chunk.Key(page::kRowsKey);
    chunk.Number(rows.size());
    page += ",\n";
    chunk.Key(page::kColumnsKey);
    page += '[';
    // One place for each charted column, in the order of kChartedColumns, which is thus the
    // charts' order whatever the order of the columns. A place stays empty if its column yields no
    // chart.
    std::vector<std::optional<ChartOfColumn>> charts(std::size(kChartedColumns));
    std::optional<ChartOfColumn> stale;
    std::vector<PageColumn> made;
    for (std::size_t c = 0, next = 0; c < PageColumnCount(); ++c, ++next) {
        // PageColumnsFrom may make several columns at once; next counts within that batch, c over
        // the page. If the first batch has 3 columns, c = 3 meets next = 3, and a new batch starts
        // from column 3. Each batch must hold at least one column, or made[next] would be out of
        // range.
        if (next == made.size()) {
            made.clear();  // the columns written let go before the next are made
            made = PageColumnsFrom(rows, c, language, pool);
            next = 0;
        }
        // Valid only until the batch is cleared, so nothing kept beyond this turn may point into
        // it.
        const PageColumn& column = made[next];
        for (std::size_t k = 0; k < charts.size(); ++k) {
            if (column.id != kChartedColumns[k]) continue;
            if (auto chart = ChartOf(column)) charts[k] = ChartOfColumn{std::move(*chart), c};
        }
        if (marksStale && column.id == "stale") {
            // The column's texts tell the marks; a stale row's reads "yes".
            const std::string_view yes = TextOf(TextId::Yes, language);
            std::vector<std::uint8_t> staleOfText;
            // One mark for each distinct text, not for each row. The comparison works only because
            // the columns were made in the same language as yes.
            for (const PackedText<char>& text : column.texts) staleOfText.push_back(text.view() == yes);
            stale = ChartOfColumn{StaleChart(std::move(staleOfText)), c};
        }
        if (c > 0) page += ",\n";
        WriteColumn(chunk, column, pool);
        chunk.WriteIfFull();
    }
    page += "],\n";
    // Each summed field's column by the column's id, as the script and the
    // skeleton name them.
    static_assert(std::string_view(page::kMemoryKey) == TraitsOf(ReportField::Memory).column &&
                      std::string_view(page::kDiskKey) == TraitsOf(ReportField::Disk).column,
                  "the script finds the totals' columns by these ids");
    chunk.Key(page::kTotalsKey);
    page += '{';
    // A field's number serves as its column's number, so the report fields have to keep the same
    // places in both orders. The counter put goes up only for summed fields, so skipped ones
    // before the first leave no stray comma.
    for (std::size_t f = 0, put = 0; f < kReportFieldCount; ++f) {
        if (!kFieldTraits[f].summed) continue;
        if (put++ > 0) page += ',';
        chunk.Key(kFieldTraits[f].column);
        chunk.Number(f);  // the field's column
    }
    page += "},\n";
    if (stale) {
        chunk.Key(page::kStaleKey);
        page += '{';
        chunk.Key(page::kColumnKey);
        chunk.Number(stale->column);
        page += ',';
        chunk.Key(page::kMarksKey);
        WriteNumbers(chunk, stale->chart.barOfText);
        page += "},\n";
        // Puts the stale chart after all the others. The move takes the marks along, so it has to
        // come after they are written above.
        charts.push_back(std::move(stale));
    }
    chunk.Key(page::kChartsKey);
    page += '[';
    // Empty places are skipped, so the comma depends on whether a chart was written and not on its
    // place.
    bool first = true;
    for (const auto& chart : charts) {
        if (!chart) continue;
        if (!first) page += ",\n";
        first = false;
        page += '{';
        chunk.Key(page::kTitleKey);
        AppendJsonString(page, ChartTitleIn(chart->chart.title, language));
        page += ',';
        chunk.Key(page::kColumnKey);
        chunk.Number(chart->column);
        page += ',';
        chunk.Key(page::kBarsKey);
        page += '[';
        for (const std::string& bar : chart->chart.bars) {
            // Compares addresses, not names, so two bars of equal name would still get their
            // comma.
            if (&bar != &chart->chart.bars.front()) page += ',';
            AppendJsonString(page, BarNameIn(bar, language));
        }
        page += "],";
        chunk.Key(page::kBarOfTextKey);
        WriteNumbers(chunk, chart->chart.barOfText);
        page += '}';
        chunk.WriteIfFull();
    }
    page += "],\n";
    chunk.Key(page::kHistoryKey);
    // When the caller wants the histories, they are made in full, left in its optional in place of
    // any earlier value, and written from there. Otherwise AppendHistoryData works from the rows
    // directly.
    if (kept != nullptr) {
        AppendHistoryData(page, kept->emplace(HistoryOf(rows, pool, CellStyle{'.', language})), pool);
    } else {
        AppendHistoryData(page, rows, pool, language);
    }
    page += '}';
}

// Fills the skeleton: "{{name}}" is the slot of that name, "{{#name}}...{{/name}}"
// a part given once per item of name, or not at all.
class Skeleton {
public:
    // Keeps references to nearly everything it is given, so all of it must outlive the filling.
    // The totals are counted once, here, because several slots and the choice of the stale part
    // need them.
    Skeleton(OutputChunk& chunk, const TableRows& rows, std::optional<FleetHistory>* kept, WorkerPool& pool,
             Language language, const PageDating& dating)
        : chunk_(chunk),
          rows_(rows),
          kept_(kept),
          pool_(pool),
          language_(language),
          dating_(dating),
          totals_(TotalsOf(rows, pool)) {}

    // Takes the text from the left: "a{{x}}b" copies a, fills slot x, then goes on with b. Parts
    // come back here through Part with their inner text, so they may be nested. Every "{{" needs
    // its "}}" and every part its end mark, as neither search is checked.
    void Fill(std::string_view text) {
        while (!text.empty()) {
            const std::size_t open = text.find("{{");
            chunk_.text() += text.substr(0, open);
            // With no slot left, the line above has already copied the whole rest.
            if (open == std::string_view::npos) return;
            const std::size_t close = text.find("}}", open);
            const std::string_view name = text.substr(open + 2, close - open - 2);
            text.remove_prefix(close + 2);
            if (name.empty() || name.front() != '#') {
                Slot(name);
                continue;
            }
            const std::string end = "{{/" + std::string(name.substr(1)) + "}}";
            // The first end mark of that name is taken, so a part may contain parts of other names
            // but not one of its own.
            const std::size_t partEnd = text.find(end);
            Part(name.substr(1), text.substr(0, partEnd));
            text.remove_prefix(partEnd + end.size());
        }
    }

private:
    // The tests don't exclude one another, and a name that matches none of them writes nothing.
    // The column slots read column_, so they may stand only inside a part that sets it.
    void Slot(std::string_view name) {
        std::string& page = chunk_.text();
        // "t:Name": the text of that name in the page's language.
        if (name.compare(0, 2, "t:") == 0) {
            // An unknown name leaves the slot empty.
            if (const auto text = TextNamed(name.substr(2))) page += Escaped(TextOf(*text, language_));
        }
        if (name == "lang") page += language_ == Language::Russian ? "ru" : "en";
        if (name == "style-hash") page += page::kStyleHashSource;
        if (name == "script-hash") page += page::kScriptHashSource;
        // Style and script are the page's own constants and go in as they are; escaping would
        // change their code.
        if (name == "style") page += page::kStyle;
        if (name == "script") page += page::kScript;
        if (name == "computers") page += GroupedDigits(std::to_string(totals_.computers), language_);
        // "memory", "disk": the total of the summed column of that id.
        for (std::size_t f = 0; f < kReportFieldCount; ++f) {
            if (kFieldTraits[f].summed && name == kFieldTraits[f].column) {
                page += GroupedDigits(totals_.Text(static_cast<ReportField>(f)), language_);
            }
        }
        if (name == "stale-count") page += GroupedDigits(std::to_string(totals_.stale), language_);
        if (name == "column-id") page += Escaped(column_->id);
        if (name == "column-kind") page += KindName(column_->kind);
        if (name == "column-name") page += Escaped(ShownName(*column_, language_));
        if (name == "column-filter") page += Escaped(FilledText(language_, TextId::FilterColumn, {column_->name}));
        if (name == "first") WriteFirst(chunk_, rows_, dating_, language_);
        if (name == "data") WriteData(chunk_, rows_, kept_, pool_, totals_.marksStale, language_);
        // The one check after each slot covers whatever it appended, including the first object
        // and the histories.
        chunk_.WriteIfFull();
    }

    // A part whose name or condition doesn't match is dropped together with all inside it, since
    // Fill steps over it either way.
    void Part(std::string_view name, std::string_view part) {
        if (name == "stale" && totals_.marksStale) Fill(part);
        // Reads column_, so this part has to stand within "columns" or "change-fields".
        if (name == "figures" && column_->kind == CellKind::Number) Fill(part);
        if (name == "columns") {
            for (std::size_t c = 0; c < PageColumnCount(); ++c) {
                column_ = PageColumnHeadOf(c, language_);
                Fill(part);
            }
        }
        // The history's columns: the fields that count as changes, in their order.
        if (name == "change-fields") {
            for (ReportField field : kChangeOrder) {
                // Sets the same column_ as the loop above, so both parts can use the same column
                // slots.
                column_ = PageColumnHeadOf(IndexOf(field), language_);
                Fill(part);
            }
        }
    }

    OutputChunk& chunk_;
    const TableRows& rows_;
    std::optional<FleetHistory>* kept_;  // where the histories are left, if anywhere
    WorkerPool& pool_;
    Language language_;
    const PageDating& dating_;
    Totals totals_;
    // Empty until the first "columns" or "change-fields" part, and afterwards still holds the last
    // column of that part.
    std::optional<PageColumnHead> column_;
};

}  // namespace

// The chunk is declared first and outlives the Skeleton, a temporary that ends with its statement;
// the rest of the text reaches the stream as the chunk goes at the return.
void WriteHtml(std::ostream& out, const TableRows& rows, WorkerPool& pool, Language language,
               const PageDating& dating) {
    OutputChunk chunk(out);
    Skeleton(chunk, rows, nullptr, pool, language, dating).Fill(page::kSkeleton);
}

// Writes the same page but leaves the histories in kept for the caller, set when the data slot is
// filled.
void WriteHtml(std::ostream& out, const TableRows& rows, WorkerPool& pool, Language language, const PageDating& dating,
               std::optional<FleetHistory>& kept) {
    OutputChunk chunk(out);
    Skeleton(chunk, rows, &kept, pool, language, dating).Fill(page::kSkeleton);
}

// For rows already in memory, without a pool of the caller's. The HeldRows temporary lives until
// the inner call returns, which is as long as the references to it are used.
void WriteHtml(std::ostream& out, const std::vector<TableRow>& rows, Language language, const PageDating& dating) {
    WorkerPool one(1);
    WriteHtml(out, HeldRows(rows), one, language, dating);
}

}  // namespace inventory
