#pragma once
// Windows takes two computer names for one when they differ only in letter
// case; blanks and every other character count.
#include <string>
#include <string_view>

namespace inventory {

// The name (UTF-8) with each letter of Latin, Greek and Cyrillic in its
// lower case (Unicode simple case folding), everything else kept.
std::string ComputerKey(std::string_view utf8);

}  // namespace inventory
