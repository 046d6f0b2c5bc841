// Only a fault of the code asks a failed step for its value: the program ends
// there, saying what failed, instead of going on with a made-up value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/error.h"

namespace {

TEST(ExpectedDeathTest, TheValueOfAnErrorEndsTheProgramWithTheErrorsMessage) {
    const platform::Expected<std::string> text = platform::Error{"Cannot read value Identifier"};
    EXPECT_DEATH(static_cast<void>(text.value()),
                 "^Expected::value\\(\\) called on an error: Cannot read value Identifier\n$");
    const platform::Expected<std::int32_t> number = platform::Error{"Not a number"};
    EXPECT_DEATH(static_cast<void>(number.value()), "Not a number");
}

}  // namespace
