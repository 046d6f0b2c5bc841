#pragma once
// The report's disk figure has at most three significant digits, written in
// fixed or scientific form; keeping it as digits and a power of ten moves it
// between megabytes and gigabytes without rounding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace inventory {

struct DecimalNumber {
    std::uint64_t digits = 0;  // without trailing zeros
    int exponent = 0;          // value = digits * 10^exponent

    // The same value times 10^powerOfTen.
    DecimalNumber Scaled(int powerOfTen) const { return DecimalNumber{digits, exponent + powerOfTen}; }
    // Fixed notation with the given decimal separator: "2.15", "1230", "0.54".
    std::string Text(char separator) const;
    double Value() const;

    bool operator==(const DecimalNumber& other) const { return digits == other.digits && exponent == other.exponent; }
};

// Reads "80", "2,15", "2.15", "1,23E3", "1E3"; nothing for anything else.
std::optional<DecimalNumber> ParseDecimal(std::string_view text);

}  // namespace inventory
