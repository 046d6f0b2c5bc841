#pragma once
#include <string>

#include "platform/clock.h"

namespace platform {

// The user's number, date and time formats.
class Locale {
public:
    virtual ~Locale() = default;
    virtual char DecimalSeparator() = 0;
    virtual std::string ShortDate(const LocalTime& time) = 0;
    virtual std::string LongTime(const LocalTime& time) = 0;
};

}  // namespace platform
