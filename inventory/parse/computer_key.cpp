/*
 * Makes spellings of a name that differ only in case comparable as plain strings. ComputerKey
 * walks the UTF-8 text, lowers ASCII bytes directly and sends other characters through NextUtf8,
 * Folded and AppendUtf8.
 */
#include "inventory/parse/computer_key.h"

#include "inventory/text/utf8.h"

namespace inventory {
namespace {

// Where upper and lower case sit in pairs (even upper, odd lower).
bool InPairedBlock(char32_t c) {
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
           (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F);
}

char32_t Folded(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;  // Latin-1, not the multiplication sign
    // Setting the lowest bit turns an even capital into its odd partner and leaves a small letter
    // alone: 0x0100 and 0x0101 both give 0x0101.
    if (InPairedBlock(c)) return c | 1;
    // Capitals are odd here, so c | 1 would miss them; 0x0139 becomes 0x013A, which itself stays.
    if (c >= 0x0139 && c <= 0x0148) return c % 2 == 1 ? c + 1 : c;  // Latin Extended-A, odd upper
    if (c >= 0x0179 && c <= 0x017E) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x0178) return 0x00FF;
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 0x20;  // Greek
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;                 // Ѐ..Џ, Ё among them
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;                 // А..Я
    if (c == 0x04C0) return 0x04CF;
    if (c >= 0x04C1 && c <= 0x04CE) return c % 2 == 1 ? c + 1 : c;
    return c;
}

}  // namespace

std::string ComputerKey(std::string_view utf8) {
    std::string key;
    key.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
            ++i;
            continue;
        }
        // NextUtf8 has to move i past the character, since nothing else advances it on this path.
        AppendUtf8(Folded(NextUtf8(utf8, i)), key);
    }
    return key;
}

}  // namespace inventory
