#include "page_data.h"

#include <cstdlib>
#include <cstring>

#include "inventory/output/page/page_names.h"
#include "inventory/text/utf8.h"

namespace inventory::testing {
namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool Value(JsonValue& value) {
        Blanks();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '"') {
            value.type = JsonValue::Type::String;
            return String(value.text);
        }
        if (c == '[') {
            value.type = JsonValue::Type::Array;
            ++at_;
            if (Next(']')) return true;
            do {
                value.items.emplace_back();
                if (!Value(value.items.back())) return false;
            } while (Next(','));
            return Next(']');
        }
        if (c == '{') {
            value.type = JsonValue::Type::Object;
            ++at_;
            if (Next('}')) return true;
            do {
                std::string key;
                Blanks();
                if (!String(key) || !Next(':') || !Value(value.fields[key])) return false;
            } while (Next(','));
            return Next('}');
        }
        for (const char* word : {"true", "false", "null"}) {
            if (text_.compare(at_, std::strlen(word), word) == 0) {
                // Neither the writer nor the tests need their values.
                at_ += std::strlen(word);
                return true;
            }
        }
        value.type = JsonValue::Type::Number;
        char* end = nullptr;
        value.number = std::strtod(text_.c_str() + at_, &end);
        if (end == text_.c_str() + at_) return false;
        at_ = static_cast<std::size_t>(end - text_.c_str());
        return true;
    }

    bool AtEnd() {
        Blanks();
        return at_ == text_.size();
    }

private:
    void Blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
    }
    bool Next(char c) {
        Blanks();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool String(std::string& out) {
        if (!Next('"')) return false;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] != '\\') {
                out += text_[at_++];
                continue;
            }
            const char escape = text_[++at_];
            ++at_;
            if (escape == 'u') {
                AppendUtf8(static_cast<char32_t>(std::strtol(text_.substr(at_, 4).c_str(), nullptr, 16)), out);
                at_ += 4;
                continue;
            }
            const std::string_view named = "b\bf\fn\nr\rt\t";
            const std::size_t found = named.find(escape);
            out += found != std::string_view::npos && found % 2 == 0 ? named[found + 1] : escape;
        }
        return Next('"');
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    static const JsonValue none;
    const auto found = fields.find(key);
    return found == fields.end() ? none : found->second;
}

JsonValue JsonOf(const std::string& text) {
    Reader reader(text);
    JsonValue value;
    if (!reader.Value(value) || !reader.AtEnd()) return {};
    return value;
}

JsonValue PageDataOf(const std::string& page) { return PageDataOf(page, page::kDataId); }

JsonValue PageDataOf(const std::string& page, const char* id) {
    const std::string open = std::string("id=\"") + id + "\">";
    const std::size_t from = page.find(open);
    if (from == std::string::npos) return {};
    const std::size_t start = from + open.size();
    return JsonOf(page.substr(start, page.find("</script>", start) - start));
}

PageTable PageTableOf(const std::string& page) {
    const JsonValue data = PageDataOf(page);
    const JsonValue first = PageDataOf(page, page::kFirstId);
    PageTable table;
    const auto rows = static_cast<std::size_t>(first[page::kRowsKey].number);
    table.rows.resize(rows);
    std::vector<std::vector<std::size_t>> cellsOf;
    for (const JsonValue& head : first[page::kColumnsKey].items) table.columns.push_back(head[page::kIdKey].text);
    for (const JsonValue& column : data[page::kColumnsKey].items) {
        const JsonValue& texts = column[page::kTextsKey];
        const JsonValue& cells = column[page::kCellsKey];
        std::vector<std::size_t> numbers;
        for (std::size_t r = 0; r < rows; ++r) {
            numbers.push_back(static_cast<std::size_t>(cells[r].number));
            table.rows[r].push_back(texts[numbers.back()].text);
        }
        cellsOf.push_back(std::move(numbers));
    }
    const JsonValue& stale = data[page::kStaleKey];
    if (stale.type == JsonValue::Type::Object) {
        const auto& cells = cellsOf.at(static_cast<std::size_t>(stale[page::kColumnKey].number));
        for (std::size_t r = 0; r < rows; ++r) table.stale.push_back(stale[page::kMarksKey][cells[r]].number == 1);
    }
    for (const JsonValue& chart : data[page::kChartsKey].items) {
        const auto& cells = cellsOf.at(static_cast<std::size_t>(chart[page::kColumnKey].number));
        std::vector<std::string>& labels = table.bars[chart[page::kTitleKey].text];
        for (std::size_t r = 0; r < rows; ++r) {
            const auto bar = static_cast<std::size_t>(chart[page::kBarOfTextKey][cells[r]].number);
            labels.push_back(chart[page::kBarsKey][bar].text);
        }
    }
    return table;
}

std::vector<std::string> PageTable::Column(const std::string& id) const {
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] != id) continue;
        for (const auto& row : rows) cells.push_back(row[c]);
    }
    return cells;
}

}  // namespace inventory::testing
