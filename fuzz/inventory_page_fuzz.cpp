#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/output/page/html_writer.h"
#include "inventory/output/page/page_names.h"
#include "report_text_rows.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// No character of a value that could end the element or be taken for markup;
// control characters only as escapes inside strings.
bool DataIsInert(const std::string& json) {
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(json[i]);
        if (c == '<' || c == '>' || c == '&' || c == 0x7F || (c < 0x20 && (inString || c != '\n'))) return false;
        if (inString && c == '\\')
            ++i;
        else if (c == '"')
            inString = !inString;
    }
    return true;
}

}  // namespace

// Any text in every field of a report: nothing reaches the page's data raw
// (its first rows and the rest), and nothing but the page's own three script
// elements ends one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<inventory::TableRow> rows = RowsHoldingText(text, 2);
    std::ostringstream out;
    inventory::WriteHtml(out, rows);
    const std::string page = out.str();
    std::string lower = page;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (Count(lower, "</script") != 3) std::abort();
    for (const char* id : {inventory::page::kFirstId, inventory::page::kDataId}) {
        const std::string open = std::string("id=\"") + id + "\">";
        const std::size_t from = page.find(open) + open.size();
        if (!DataIsInert(page.substr(from, page.find("</script>", from) - from))) std::abort();
    }
    return 0;
}
