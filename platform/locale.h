#pragma once
#include <string>

#include "platform/clock.h"

namespace platform {

// The user's number, date and time formats.
class Locale {
public:
    virtual ~Locale() = default;
    virtual char decimalSeparator() = 0;
    virtual std::string shortDate(const LocalTime& time) = 0;
    virtual std::string longTime(const LocalTime& time) = 0;
};

}  // namespace platform
