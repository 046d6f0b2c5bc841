/*
 * Looks up texts by id and language and puts values into them. The table, the enum and the name
 * lookup come from one macro list, so an id's number is also its row in kTexts. FilledText and
 * MessageText both take a template from TextOf and pass it to Filled.
 */
#include "inventory/text/tool_texts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace inventory {
namespace {

struct Texts {
    const char* english;
    const char* russian;
};

constexpr std::array<Texts, kTextCount> kTexts = {{
#define INVENTORY_TEXT_PAIR(id, english, russian) {english, russian},
    INVENTORY_TEXTS(INVENTORY_TEXT_PAIR)
#undef INVENTORY_TEXT_PAIR
}};

std::string Filled(const char* text, const std::vector<std::string>& values) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        // The tests run left to right and stop at the terminating zero, so a "{" at the end reads
        // nothing past it. "{0}" and "{10}" are copied as they stand.
        if (c[0] == '{' && c[1] >= '1' && c[1] <= '9' && c[2] == '}') {
            const std::size_t index = static_cast<std::size_t>(c[1] - '1');
            // A placeholder without a value vanishes; a value put in is not searched for
            // placeholders.
            if (index < values.size()) out += values[index];
            c += 2;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace

std::optional<TextId> TextNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, TextId> kNamed[] = {
#define INVENTORY_TEXT_NAMED(id, english, russian) {#id, TextId::id},
        INVENTORY_TEXTS(INVENTORY_TEXT_NAMED)
#undef INVENTORY_TEXT_NAMED
    };
    for (const auto& [spelled, id] : kNamed) {
        if (spelled == name) return id;
    }
    return std::nullopt;
}

const char* TextOf(TextId id, Language language) {
    const Texts& texts = kTexts[static_cast<std::size_t>(id)];
    return language == Language::Russian ? texts.russian : texts.english;
}

std::string FilledText(Language language, TextId id, std::initializer_list<std::string> values) {
    return Filled(TextOf(id, language), std::vector<std::string>(values));
}

std::string MessageText(Language language, const Message& message) {
    if (!message.detail) return Filled(TextOf(message.id, language), message.values);
    std::vector<std::string> values = message.values;
    values.push_back(TextOf(*message.detail, language));
    return Filled(TextOf(message.id, language), values);
}

TextId CountedText(Language language, std::uint64_t count, TextId one, TextId few, TextId many) {
    if (language == Language::English) return count == 1 ? one : many;
    const std::uint64_t tens = count % 100, units = count % 10;
    // 21 and 101 take this form; 11 and 111 don't, as their last two digits are 11.
    if (units == 1 && tens != 11) return one;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return few;
    return many;
}

std::string GroupedDigits(const std::string& number, Language language) {
    const std::size_t end = std::min(number.find('.'), number.size());
    const std::size_t first = number.compare(0, 1, "-") == 0 ? 1 : 0;
    std::string grouped = number.substr(0, first);
    for (std::size_t i = first; i < end; ++i) {
        // For "-1234567.5" end is 8, so separators go in before indexes 2 and 5: "-1,234,567.5".
        if (i > first && (end - i) % 3 == 0) grouped += TextOf(TextId::DigitGroupSeparator, language);
        grouped += number[i];
    }
    return grouped + number.substr(end);
}

}  // namespace inventory
