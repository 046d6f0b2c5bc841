/*
 * Rewrites UTF-8 text so that control and bidirectional characters show as ordinary ones.
 * Printable ASCII is copied byte by byte; the rest is decoded with NextUtf8, swapped if need be
 * and encoded again with AppendUtf8.
 */
#include "inventory/text/visible_text.h"

#include "inventory/text/utf8.h"

namespace inventory {
namespace {

// The embeddings, overrides and isolates, which turn the text after them
// around: "PC1\u202Etxt.exe" would read as "PC1exe.txt".
bool IsBidiControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

}  // namespace

std::string VisibleText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendVisibleText(utf8, out);
    return out;
}

void AppendVisibleText(std::string_view utf8, std::string& out) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += utf8[i++];
            continue;
        }
        // Moves i by at least one byte even on malformed input, which is what ends the loop.
        char32_t c = NextUtf8(utf8, i);
        if (IsBidiControl(c)) {
            static const char kDigits[] = "0123456789ABCDEF";
            out += "\\u";
            // Four digits are enough, as IsBidiControl accepts nothing above U+2069.
            for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
            continue;
        }
        if (c < 0x20) {
            // ESC, 0x1B, becomes U+241B.
            c += 0x2400;
        } else if (c == 0x7F) {
            c = 0x2421;
        } else if (c >= 0x80 && c <= 0x9F) {
            // Only C1 controls encoded in two bytes get here; a bare 0x85 byte is already the
            // replacement character.
            c = kReplacementCharacter;
        }
        AppendUtf8(c, out);
    }
}

}  // namespace inventory
