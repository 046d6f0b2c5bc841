#pragma once
// Values and file names go into a spreadsheet, a page and a terminal. A
// control character in them could end a line, forge a message or drive the
// terminal, so each is shown as its Unicode picture instead.
#include <string>
#include <string_view>

namespace inventory {

// UTF-8 in, UTF-8 out: U+0000..U+001F become U+2400..U+241F ("␛" for ESC,
// "␊" for a line feed), DEL becomes U+2421; the C1 controls U+0080..U+009F
// and bytes that are no UTF-8 become U+FFFD; the bidirectional embeddings,
// overrides and isolates (U+202A..U+202E, U+2066..U+2069) are marked as
// "\u202E", as the page marks them.
std::string VisibleText(std::string_view utf8);
// The same put after out's text. Parts that end where a character does (at
// a separator, say) give the text of the whole, part by part.
void AppendVisibleText(std::string_view utf8, std::string& out);

}  // namespace inventory
