#pragma once
#include <string>

namespace collect {

// The general number format with three significant digits: fixed notation
// up to three digits before the separator, else "d,ddEn"; trailing zeros and
// a bare separator dropped.
std::string Format3(double value, char decimalSeparator);

}  // namespace collect
