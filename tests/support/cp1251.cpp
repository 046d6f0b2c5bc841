/*
 * Decodes UTF-8 one character at a time into single Windows-1251 bytes, throwing on what it can't
 * map, and prints bytes as hex.
 */
#include "support/cp1251.h"

#include <cstdio>
#include <stdexcept>

namespace testing_support {

std::string Cp1251(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Checks the length before the second byte is read, so a lead byte at the end throws.
        if ((c & 0xE0) != 0xC0 || i + 1 >= utf8.size()) throw std::invalid_argument("not a Cyrillic letter");
        const unsigned code = (c & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
        i += 2;
        if (code >= 0x410 && code <= 0x44F) {
            // А to я keep their order in both encodings: D0 90 decodes to 0x410 and becomes 0xC0.
            out += static_cast<char>(0xC0 + (code - 0x410));
        } else if (code == 0x401) {
            out += static_cast<char>(0xA8);
        } else if (code == 0x451) {
            out += static_cast<char>(0xB8);
        } else {
            throw std::invalid_argument("not a Cyrillic letter");
        }
    }
    return out;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // Two digits, a space and the terminator.
    char two[4];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02X ", c);
        out += two;
    }
    return out;
}

}  // namespace testing_support
