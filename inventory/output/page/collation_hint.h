#pragma once
// The page's script sorts text by the browser's Russian collation (numbers
// by value, case and accents ignored). Texts handed to it in nearly that
// order sort in close to one pass, so the page gives each column's texts in
// the order of this key: the first characters as the collation ranks them,
// roughly (blanks and signs, then numbers by value, then Cyrillic, then
// Latin letters, then the rest). The browser's collation still decides.
#include <array>
#include <cstdint>
#include <string_view>

namespace inventory {

using CollationHint = std::array<std::uint8_t, 16>;

CollationHint CollationHintOf(std::string_view utf8);

}  // namespace inventory
