// The Windows program's own memory and string functions, which the compiler
// and the C++ library call in place of the C runtime's.
#include "platform/win32/runtime/c_functions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace c = platform::win32::runtime;

// A buffer "0123456789" to copy within and around.
struct Buffer {
    char bytes[11] = "0123456789";
    std::string Text() const { return bytes; }
};

TEST(CFunctions, CopyCopiesExactlyTheBytesAskedFor) {
    Buffer b;
    EXPECT_EQ(c::Copy(b.bytes + 1, "abc", 3), b.bytes + 1);
    EXPECT_EQ(b.Text(), "0abc456789");
    c::Copy(b.bytes, "xyz", 0);
    EXPECT_EQ(b.Text(), "0abc456789");
}

struct MoveCase {
    const char* what;
    int to, from, size;
    const char* result;
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, CopiesAsIfThroughASeparateBuffer) {
    Buffer b;
    EXPECT_EQ(c::Move(b.bytes + GetParam().to, b.bytes + GetParam().from, GetParam().size), b.bytes + GetParam().to);
    EXPECT_EQ(b.Text(), GetParam().result) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveTest,
                         testing::Values(MoveCase{"up, overlapping", 2, 0, 6, "0101234589"},
                                         MoveCase{"down, overlapping", 0, 2, 6, "2345676789"},
                                         MoveCase{"up by one, overlapping", 1, 0, 9, "0012345678"},
                                         MoveCase{"apart", 6, 0, 3, "0123450129"},
                                         MoveCase{"onto itself", 3, 3, 4, "0123456789"},
                                         MoveCase{"nothing", 5, 0, 0, "0123456789"}));

TEST(CFunctions, FillStoresTheValueAsOneByte) {
    Buffer b;
    EXPECT_EQ(c::Fill(b.bytes + 2, 0x141, 3), b.bytes + 2);
    EXPECT_EQ(b.Text(), "01AAA56789");
    c::Fill(b.bytes, 'z', 0);
    EXPECT_EQ(b.Text(), "01AAA56789");
}

struct CompareCase {
    const char* left;
    const char* right;
    std::size_t size;
    int sign;
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, GivesTheOrderOfTheFirstDifferingByteReadAsUnsigned) {
    const int result = c::Compare(GetParam().left, GetParam().right, GetParam().size);
    EXPECT_EQ((result > 0) - (result < 0), GetParam().sign) << GetParam().left << " / " << GetParam().right;
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareTest,
                         testing::Values(CompareCase{"abc", "abc", 3, 0}, CompareCase{"abc", "abd", 3, -1},
                                         CompareCase{"abd", "abc", 3, 1}, CompareCase{"abc", "abd", 2, 0},
                                         CompareCase{"b", "a", 0, 0}, CompareCase{"az", "ba", 2, -1},
                                         CompareCase{"\x80", "\x7f", 1, 1}, CompareCase{"\x7f", "\xff", 1, -1}));

TEST(CFunctions, FindGivesTheFirstOccurrenceWithinTheSize) {
    const char text[] = "abcabc\xE9";
    EXPECT_EQ(c::Find(text, 'b', 6), text + 1);
    EXPECT_EQ(c::Find(text, 'c' + 0x100, 6), text + 2) << "the value is taken as one byte";
    EXPECT_EQ(c::Find(text, 0xE9, 7), text + 6) << "bytes above 127";
    EXPECT_EQ(c::Find(text, 0xE9, 6), nullptr) << "nothing past the size";
    EXPECT_EQ(c::Find(text, 'x', 7), nullptr);
    EXPECT_EQ(c::Find(text, 'a', 0), nullptr);
}

TEST(CFunctions, LengthCountsUpToTheFirstNul) {
    EXPECT_EQ(c::Length(""), 0u);
    EXPECT_EQ(c::Length("PC7"), 3u);
    EXPECT_EQ(c::Length("ab\0cd"), 2u);
    EXPECT_EQ(c::Length("\xCF\xCA-7"), 4u);
}

}  // namespace
