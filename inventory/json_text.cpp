/*
 * Appends text to a buffer as one quoted JSON string that can also stand inside HTML markup.
 */
#include "inventory/json_text.h"

#include <cstdio>

namespace inventory {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // Where char is signed, the bytes of UTF-8 letters would otherwise be negative and count
        // as below 0x20.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F || c == '<' || c == '>' || c == '&') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace inventory
