#include "platform/win32/common/wide_text.h"

namespace platform::win32 {

std::wstring Widen(const std::string& text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    // A system without that code page's table shows the bytes as the ANSI
    // functions would have.
    if (wideLength == 0) codePage = CP_ACP;
    wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, &wide[0], wideLength);
    return wide;
}

}  // namespace platform::win32
