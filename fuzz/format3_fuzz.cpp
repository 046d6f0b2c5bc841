#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "collect/format3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    const char separator = static_cast<char>(data[sizeof value]) == '.' ? '.' : ',';
    std::string text = collect::Format3(value, separator);
    // Read back with a point, the figure is the value to three digits.
    for (char& c : text) {
        if (c == separator) c = '.';
    }
    const double back = std::strtod(text.c_str(), nullptr);
    // Near the largest double the rounded figure is beyond what a double holds.
    if (std::isinf(back)) return 0;
    if (value != 0 && std::fabs(back - value) > std::fabs(value) * 5e-3 + 1e-300) __builtin_trap();
    return 0;
}
