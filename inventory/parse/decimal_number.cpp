/*
 * Reads a decimal number as an integer and a power of ten, and writes it back without floating
 * point. ParseDecimal gathers the digits, counts the exponent down for those after the separator,
 * adds the written power and leaves the final form to Normalized.
 */
#include "inventory/parse/decimal_number.h"

#include <cmath>

namespace inventory {
namespace {

// More digits than this can't come from a report and would overflow.
constexpr int kMaxDigits = 18;
// Tested after each digit, so the power can't overflow an int: 1E99 is read, 1E100 refused.
constexpr int kMaxExponent = 99;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

DecimalNumber Normalized(std::uint64_t digits, int exponent) {
    // Zero has to leave here: 0 % 10 is 0, so the loop below would never end.
    if (digits == 0) return DecimalNumber{0, 0};
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return DecimalNumber{digits, exponent};
}

}  // namespace

std::string DecimalNumber::Text(char separator) const {
    std::string text = std::to_string(digits);
    if (exponent >= 0) return text + std::string(exponent, '0');
    const std::size_t fraction = static_cast<std::size_t>(-exponent);
    // Pads until a digit stands before the separator: digits 54 with exponent -2 become "054",
    // then "0.54".
    if (text.size() <= fraction) text.insert(0, fraction - text.size() + 1, '0');
    text.insert(text.size() - fraction, 1, separator);
    return text;
}

double DecimalNumber::Value() const { return static_cast<double>(digits) * std::pow(10.0, exponent); }

std::optional<DecimalNumber> ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    auto readDigits = [&](bool fraction) {
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Leading zeros don't use up the limit: "0,05" has one significant digit. Zeros after
            // the first other digit do count.
            if (significant > 0 || text[i] != '0') {
                if (++significant > kMaxDigits) return false;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (fraction) --exponent;
        }
        return i > start;
    };
    if (!readDigits(false)) return std::nullopt;
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        ++i;
        if (!readDigits(true)) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (negative) ++i;
        const std::size_t start = i;
        int power = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            power = power * 10 + (text[i] - '0');
            if (power > kMaxExponent) return std::nullopt;
        }
        if (i == start) return std::nullopt;
        // For "1,23E3" the digits are 123 and the exponent is -2 + 3 = 1, which makes 1230.
        exponent += negative ? -power : power;
    }
    if (i != text.size()) return std::nullopt;
    return Normalized(digits, exponent);
}

}  // namespace inventory
