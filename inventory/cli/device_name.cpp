#include "inventory/cli/device_name.h"

namespace inventory {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// What follows COM or LPT in a port's name: 1 to 9, or a superscript ¹ ² ³.
bool IsPortNumber(std::string_view number) {
    if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

}  // namespace

std::optional<std::string> WindowsDeviceNamed(std::string_view path) {
    std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    // "E:NUL" is NUL in the current folder of drive E:.
    if (name.size() == path.size() && name.size() >= 2 && name[1] == ':' && IsAsciiLetter(name[0])) {
        name.remove_prefix(2);
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
    name = name.substr(0, name.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const std::string upper = AsciiUpper(name);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return upper;
    if ((upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) && IsPortNumber(std::string_view(upper).substr(3))) {
        return upper;
    }
    return std::nullopt;
}

}  // namespace inventory
