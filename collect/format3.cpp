#include "collect/format3.h"

#include <string>

#include "collect/decimal_digits.h"

namespace collect {

namespace {

struct Rounded {
    std::string digits;  // three significant digits
    int exponent = 0;    // of the first digit
};

// Rounds to three significant digits, halves away from zero, on the value's
// fifteen-digit decimal form, so that 2.145 rounds like the number a person reads.
Rounded RoundTo3(double magnitude) {
    const DecimalDigits fifteen = SignificantDigits(magnitude, 15);
    const std::string& digits = fifteen.digits;
    Rounded result;
    result.exponent = fifteen.exponent;
    result.digits = digits.substr(0, 3);
    if (digits[3] >= '5') {
        int i = 2;
        while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
        if (i >= 0) {
            ++result.digits[i];
        } else {
            result.digits = "100";
            ++result.exponent;
        }
    }
    return result;
}

std::string DropTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

}  // namespace

std::string Format3(double value, char decimalSeparator) {
    if (value == 0) return "0";
    const std::string sign = value < 0 ? "-" : "";
    const Rounded r = RoundTo3(value < 0 ? -value : value);
    if (r.exponent >= 3) {
        std::string text = sign + r.digits.substr(0, 1);
        const std::string rest = DropTrailingZeros(r.digits.substr(1));
        if (!rest.empty()) text += decimalSeparator + rest;
        return text + "E" + std::to_string(r.exponent);
    }
    std::string integerPart;
    std::string fraction;
    if (r.exponent >= 0) {
        integerPart = r.digits.substr(0, r.exponent + 1);
        fraction = r.digits.substr(r.exponent + 1);
    } else {
        integerPart = "0";
        fraction = std::string(-r.exponent - 1, '0') + r.digits;
    }
    fraction = DropTrailingZeros(fraction);
    return sign + integerPart + (fraction.empty() ? "" : std::string(1, decimalSeparator) + fraction);
}

}  // namespace collect
