/*
 * Converts between code points, UTF-8 bytes and UTF-16 units, putting kReplacementCharacter where
 * the input is malformed. Utf8OfUtf16 joins surrogate pairs and hands each result to AppendUtf8;
 * NextUtf8 goes the other way, and its caller keeps the position between calls.
 */
#include "inventory/text/utf8.h"

namespace inventory {

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch: its top 4 bits give E2, the middle 6 give 82 and the last 6
        // give AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t NextUtf8(std::string_view text, std::size_t& i) {
    // Needs i below text.size(). The step past the lead comes first, so each failing return below
    // has consumed exactly one byte and a caller's loop can't stall.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, c = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    if (i + length > text.size()) return kReplacementCharacter;
    for (int k = 0; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // i still stands just after the lead, so the byte that broke the sequence is decoded next:
        // E2 41 gives the replacement, then "A".
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        c = c << 6 | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the smallest value 0x80 for two bytes, so it is refused as
    // overlong.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacementCharacter;
    i += length;
    return c;
}

std::string Utf8OfUtf16(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // 0 at the end is no low surrogate, so a high one in last place counts as unpaired.
        const char32_t next = i + 1 < utf16.size() ? utf16[i + 1] : 0;
        if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacementCharacter;
        }
        AppendUtf8(c, text);
    }
    return text;
}

}  // namespace inventory
