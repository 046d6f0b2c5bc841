// Only a fault of the code asks a failed step for its value: the program ends
// there, saying what failed, instead of going on with a made-up value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/error.h"

namespace {

TEST(ExpectedDeathTest, TheValueOfAnErrorEndsTheProgramWithTheErrorsMessage) {
    const platform::Expected<std::string> text = platform::Error{"Cannot read value Identifier"};
    EXPECT_DEATH(static_cast<void>(text.value()),
                 "^Expected::value\\(\\) called on an error: Cannot read value Identifier\n$");
    const platform::Expected<std::int32_t> number = platform::Error{"Not a number"};
    EXPECT_DEATH(static_cast<void>(number.value()), "Not a number");
}

// Counts the values alive, and has no default: an Expected that holds an
// error must build none.
struct Counted {
    static inline int alive = 0;
    explicit Counted(int held) : held(held) { ++alive; }
    Counted(const Counted& other) : held(other.held) { ++alive; }
    ~Counted() { --alive; }
    int held;
};

TEST(Expected, HoldsEitherTheValueOrTheErrorNeverBoth) {
    {
        const platform::Expected<Counted> failed = platform::Error{"Cannot open key"};
        EXPECT_FALSE(failed.ok());
        EXPECT_EQ(failed.error().message, "Cannot open key");
        EXPECT_EQ(Counted::alive, 0);

        platform::Expected<Counted> made = Counted(7);
        EXPECT_TRUE(made.ok());
        EXPECT_EQ(made.value().held, 7);
        EXPECT_EQ(Counted::alive, 1);

        // Each assignment leaves exactly what it was given.
        made = failed;
        EXPECT_FALSE(made.ok());
        EXPECT_EQ(Counted::alive, 0);
        made = platform::Expected<Counted>(Counted(9));
        EXPECT_EQ(made.value().held, 9);
        platform::Expected<Counted> copy = made;
        platform::Expected<Counted> moved = std::move(copy);
        EXPECT_EQ(moved.value().held, 9);
        EXPECT_EQ(Counted::alive, 3);
    }
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
