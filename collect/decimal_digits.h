#pragma once
#include <string>

namespace collect {

// A positive number as significant decimal digits d1 d2 ... and the power of
// ten of d1: 2.145 with four digits is {"2145", 0}, 0.0123 is {"1230", -2}.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The first `count` significant digits (1 to 17) of a positive finite
// number, correctly rounded from its exact binary value, halves to even:
// the digits that printf's "%.{count-1}e" writes.
DecimalDigits SignificantDigits(double magnitude, int count);

}  // namespace collect
