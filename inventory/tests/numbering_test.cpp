// Distinct keys numbered in the order first met, whatever the hash and
// however often the table grows, each key given back at its number.
#include "inventory/text/numbering.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using inventory::JoinedTexts;
using inventory::Numbering;
using inventory::TextNumbers;

// Every key in one slot's run, so that only the probing finds them.
struct OneSlot {
    std::size_t operator()(std::string_view) const { return 7; }
};

// 700 distinct names, most met more than once, in no order of their own.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) names.push_back("PC" + std::to_string(i * 37 % 700));
    return names;
}

template <typename T>
class NumberingTest : public testing::Test {};
using Numberings = testing::Types<Numbering<std::string_view, std::hash<std::string_view>>, TextNumbers,
                                  Numbering<std::string_view, OneSlot, JoinedTexts>>;
TYPED_TEST_SUITE(NumberingTest, Numberings);

TYPED_TEST(NumberingTest, NumbersEachKeyByHowManyCameFirst) {
    const std::vector<std::string> names = Names();
    std::map<std::string, std::uint32_t> firstMet;
    TypeParam numbering;
    for (const std::string& name : names) {
        const std::uint32_t expected =
            firstMet.emplace(name, static_cast<std::uint32_t>(firstMet.size())).first->second;
        ASSERT_EQ(numbering.Number(name), expected) << name;
    }
    ASSERT_EQ(numbering.size(), 700u);
    for (const auto& [name, number] : firstMet) EXPECT_EQ(numbering[number], name);
}

}  // namespace
