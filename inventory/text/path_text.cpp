/*
 * Turns a path's native characters into a std::string, the branch chosen at compile time by the
 * size of one character.
 */
#include "inventory/text/path_text.h"

#include "inventory/text/utf8.h"

namespace inventory {

std::string PathText(const std::filesystem::path& path) {
    const auto& native = path.native();
    if constexpr (sizeof(native[0]) == 1) {
        return std::string(native.begin(), native.end());
    } else {
        return Utf8OfUtf16(std::u16string(native.begin(), native.end()));
    }
}

}  // namespace inventory
