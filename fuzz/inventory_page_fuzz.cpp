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

}  // namespace

// Any text in every field of a report: nothing reaches the page's data raw,
// and nothing but the page's own two script elements ends one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<inventory::TableRow> rows = RowsHoldingText(text, 2);
    std::ostringstream out;
    inventory::WriteHtml(out, rows);
    const std::string page = out.str();
    std::string lower = page;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (Count(lower, "</script") != 2) std::abort();
    const std::string open = std::string("id=\"") + inventory::page::kDataId + "\">";
    const std::size_t from = page.find(open) + open.size();
    const std::string json = page.substr(from, page.find("</script>", from) - from);
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(json[i]);
        if (c == '<' || c == '>' || c == '&' || c == 0x7F || (c < 0x20 && (inString || c != '\n'))) std::abort();
        if (inString && c == '\\')
            ++i;
        else if (c == '"')
            inString = !inString;
    }
    return 0;
}
