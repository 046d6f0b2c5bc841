#include "collect/decimal_digits.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace collect {

namespace {

// A non-negative integer of any size, as much as exact conversion needs.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value) {
        while (value) {
            words_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : words_) {
            const std::uint64_t product = static_cast<std::uint64_t>(word) * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) words_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOf10(int power) {
        for (; power >= 9; power -= 9) MultiplyBy(1000000000u);
        for (; power > 0; --power) MultiplyBy(10);
    }

    void ShiftLeft(int bits) {
        if (words_.empty()) return;
        words_.insert(words_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
        if (rest == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& word : words_) {
            const std::uint32_t next = word >> (32 - rest);
            word = (word << rest) | carry;
            carry = next;
        }
        if (carry) words_.push_back(carry);
    }

    // Negative, zero or positive as this is below, equal to or above other.
    int Compare(const BigNumber& other) const {
        if (words_.size() != other.words_.size()) return words_.size() < other.words_.size() ? -1 : 1;
        for (std::size_t i = words_.size(); i-- > 0;) {
            if (words_[i] != other.words_[i]) return words_[i] < other.words_[i] ? -1 : 1;
        }
        return 0;
    }

    // Only for other <= this.
    void Subtract(const BigNumber& other) {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::uint32_t subtrahend = i < other.words_.size() ? other.words_[i] : 0;
            const std::uint64_t take = static_cast<std::uint64_t>(subtrahend) + borrow;
            borrow = words_[i] < take ? 1 : 0;
            words_[i] = static_cast<std::uint32_t>(words_[i] - take);
        }
        while (!words_.empty() && words_.back() == 0) words_.pop_back();
    }

private:
    std::vector<std::uint32_t> words_;  // least significant first, no leading zero word
};

std::uint64_t PowerOf10(int power) {
    std::uint64_t value = 1;
    while (power-- > 0) value *= 10;
    return value;
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude, int count) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binaryExponent = biased - 1075;
    }
    int bitLength = 0;
    for (std::uint64_t m = mantissa; m; m >>= 1) ++bitLength;

    // magnitude = numerator / denominator exactly.
    BigNumber numerator(mantissa);
    BigNumber denominator(1);
    if (binaryExponent > 0) {
        numerator.ShiftLeft(binaryExponent);
    } else {
        denominator.ShiftLeft(-binaryExponent);
    }

    // An estimate of the decimal exponent from the binary one (log10 2 is
    // about 78913 / 2^18), put right below.
    const int log2 = bitLength - 1 + binaryExponent;
    int exponent = log2 >= 0 ? log2 * 78913 / 262144 : -((-log2 * 78913 + 262143) / 262144);
    const int scale = count - 1 - exponent;
    if (scale >= 0) {
        numerator.MultiplyByPowerOf10(scale);
    } else {
        denominator.MultiplyByPowerOf10(-scale);
    }
    // Now numerator / denominator should lie in [10^(count-1), 10^count).
    for (;;) {
        BigNumber top = denominator;
        top.MultiplyByPowerOf10(count);
        if (numerator.Compare(top) < 0) break;
        denominator.MultiplyBy(10);
        ++exponent;
    }
    for (;;) {
        BigNumber bottom = denominator;
        bottom.MultiplyByPowerOf10(count - 1);
        if (numerator.Compare(bottom) >= 0) break;
        numerator.MultiplyBy(10);
        --exponent;
    }

    // The quotient, below 10^17 < 2^57, bit by bit; the numerator keeps the remainder.
    std::uint64_t quotient = 0;
    for (int bit = 56; bit >= 0; --bit) {
        BigNumber shifted = denominator;
        shifted.ShiftLeft(bit);
        if (numerator.Compare(shifted) >= 0) {
            numerator.Subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    numerator.ShiftLeft(1);
    const int half = numerator.Compare(denominator);
    if (half > 0 || (half == 0 && (quotient & 1))) ++quotient;
    if (quotient == PowerOf10(count)) {
        quotient /= 10;
        ++exponent;
    }
    return {std::to_string(quotient), exponent};
}

}  // namespace collect
