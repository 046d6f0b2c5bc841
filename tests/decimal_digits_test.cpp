#include "collect/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// What the C library's printf writes for "%.{count-1}e", as digits and exponent.
collect::DecimalDigits Printed(double value, int count) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
    collect::DecimalDigits printed;
    const char* e = std::strchr(buffer, 'e');
    for (const char* p = buffer; p < e; ++p) {
        if (*p != '.') printed.digits += *p;
    }
    printed.exponent = std::atoi(e + 1);
    return printed;
}

void ExpectAsPrinted(double value, int count) {
    const collect::DecimalDigits printed = Printed(value, count);
    const collect::DecimalDigits digits = collect::SignificantDigits(value, count);
    EXPECT_EQ(digits.digits, printed.digits) << value << " to " << count << " digits";
    EXPECT_EQ(digits.exponent, printed.exponent) << value << " to " << count << " digits";
}

TEST(SignificantDigits, RoundsExactHalvesToEven) {
    struct Case {
        double value;
        int count;
        const char* digits;
        int exponent;
    };
    const Case cases[] = {
        {1000000000000005.0, 15, "100000000000000", 15},  // ...0 5 exactly: stays even
        {1000000000000015.0, 15, "100000000000002", 15},  // ...1 5 exactly: up to even
        {0.5, 1, "5", -1},
        {2.5, 1, "2", 0},
        {3.5, 1, "4", 0},
        {9.5, 1, "1", 1},  // carries into a new digit
        {2.145, 15, "214500000000000", 0},
        {80.026361856, 15, "800263618560000", 1},
    };
    for (const Case& c : cases) {
        const collect::DecimalDigits digits = collect::SignificantDigits(c.value, c.count);
        EXPECT_EQ(digits.digits, c.digits) << c.value;
        EXPECT_EQ(digits.exponent, c.exponent) << c.value;
    }
}

TEST(SignificantDigits, MatchesPrintfAtTheEdgesOfTheRange) {
    const double values[] = {DBL_MIN,  DBL_TRUE_MIN, DBL_MAX,     1e15, 1e-5, 1e22,     1e23, 9.999999999999995e14,
                             999.9999, 0.0123456,    2.147483648, 1.0,  0.1,  1.0 / 3.0};
    for (double value : values) {
        for (int count : {1, 3, 15, 17}) ExpectAsPrinted(value, count);
    }
}

TEST(SignificantDigits, MatchesPrintfOnRandomNumbers) {
    std::mt19937_64 random(20261231);
    for (int i = 0; i < 20000; ++i) {
        // Any positive finite bit pattern, and disk sizes in gigabytes and megabytes.
        std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFULL;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!(value > 0) || value > DBL_MAX) continue;
        ExpectAsPrinted(value, 15);
        const auto bytes = static_cast<std::int64_t>(random() % 100000000000000ULL);
        ExpectAsPrinted(static_cast<double>(bytes) / 1e9, 15);
        ExpectAsPrinted(static_cast<double>(bytes % 1000000000) / 1e6, 15);
    }
}

}  // namespace
