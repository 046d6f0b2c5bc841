#pragma once
// Reads the page's data back into rows of cells, as the page's script shows
// them, so that tests check what the page holds rather than how it is laid
// out; and the little JSON that Chromium's DevTools answer in.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace inventory::testing {

struct JsonValue {
    enum class Type { Null, Number, String, Array, Object } type = Type::Null;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> fields;

    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](std::size_t index) const { return items.at(index); }
};

// The JSON text's value; Null when it does not parse.
JsonValue JsonOf(const std::string& text);

// The JSON inside the page's data element of that id (the bulk of the data,
// or the first rows' block); Null when there is none or it does not parse.
JsonValue PageDataOf(const std::string& page, const char* id);
JsonValue PageDataOf(const std::string& page);

struct PageTable {
    std::vector<std::string> columns;            // ids
    std::vector<std::vector<std::string>> rows;  // cells, UTF-8
    std::vector<bool> stale;                     // empty where the page marks none
    // Chart title -> for each row, its bar's label.
    std::map<std::string, std::vector<std::string>> bars;

    std::vector<std::string> Column(const std::string& id) const;
};

PageTable PageTableOf(const std::string& page);

}  // namespace inventory::testing
