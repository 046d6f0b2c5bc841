#include "inventory/text/cp1251.h"

#include <cstdint>

#include "inventory/text/utf8.h"

namespace inventory {
namespace {

constexpr char32_t kReplacement = kReplacementCharacter;
// Where VisibleText shows the controls: U+2400.., and U+2421 for DEL.
constexpr char32_t kControlPictures = 0x2400;
constexpr char32_t kDeletePicture = 0x2421;
// The table's "→" in Changed; the code page has no arrow.
constexpr char32_t kRightwardsArrow = 0x2192;

// 0x80..0xBF; from 0xC0 on the letters А..я follow in order.
constexpr char32_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,       0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, kReplacement, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490,       0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406,       0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t CharacterOf(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kUpperHalf[byte - 0x80];
}

char ByteOf(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    for (int i = 0; i < 64; ++i) {
        if (kUpperHalf[i] == c && c != kReplacement) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char byte : cp1251) AppendUtf8(CharacterOf(static_cast<unsigned char>(byte)), out);
    return out;
}

std::string VisibleCp1251Text(std::string_view cp1251) {
    // Room for the bytes as they are: a short name or address stays within
    // the string itself, with nothing allocated.
    std::string out;
    out.reserve(cp1251.size());
    const auto printable = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code >= 0x20 && code < 0x7F;
    };
    // Runs of printable ASCII, most of a report, go out whole.
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        std::size_t run = i;
        while (run < cp1251.size() && printable(cp1251[run])) ++run;
        out.append(cp1251.data() + i, run - i);
        if (run == cp1251.size()) break;
        i = run;
        const auto code = static_cast<unsigned char>(cp1251[i]);
        if (code < 0x20) {
            AppendUtf8(kControlPictures + code, out);
        } else if (code == 0x7F) {
            AppendUtf8(kDeletePicture, out);
        } else {
            AppendUtf8(CharacterOf(code), out);
        }
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8(utf8, i);
        if (c == kRightwardsArrow) {
            out += "->";
        } else {
            out += ByteOf(c);
        }
    }
    return out;
}

}  // namespace inventory
