#pragma once
#include <string>

namespace platform::fake {

// Windows compares registry keys, value names and paths without regard to
// the case of Latin letters; the fakes key their maps by this form.
inline std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace platform::fake
