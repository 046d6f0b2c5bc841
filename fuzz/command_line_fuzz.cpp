#include <cstddef>
#include <cstdint>
#include <string>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto words = app::SplitCommandLine(line);
    std::size_t total = 0;
    for (const std::string& word : words) {
        // Quotes are removed, so a word is never longer than the line.
        if (word.size() > line.size()) __builtin_trap();
        total += word.size();
    }
    if (total > line.size()) __builtin_trap();
    return 0;
}
