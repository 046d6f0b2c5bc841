/*
 * Reads the text as UTF-16 and converts it in two calls, the first of which only measures.
 */
#include "utf8_text.h"

namespace driver {

std::string Utf8TextOf(HWND window) {
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Cuts off the terminator, for which the buffer had one extra character.
    wide.resize(static_cast<std::size_t>(GetWindowTextW(window, &wide[0], static_cast<int>(wide.size()))));
    // The conversion treats a length of 0 as an error, so an empty text returns here.
    if (wide.empty()) return {};
    const int wideLength = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &text[0], length, nullptr, nullptr);
    return text;
}

}  // namespace driver
