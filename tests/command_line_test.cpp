#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

class SplitCommandLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, SplitsLikeTheProgramStartDoes) {
    EXPECT_EQ(app::SplitCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"prog", {"prog"}},
                    SplitCase{"prog \\\\server\\share\\inv.txt", {"prog", "\\\\server\\share\\inv.txt"}},
                    SplitCase{"\"C:\\Program Files\\v.exe\" a b", {"C:\\Program Files\\v.exe", "a", "b"}},
                    SplitCase{"prog \"\\\\srv\\inv share\\inv.txt\"", {"prog", "\\\\srv\\inv share\\inv.txt"}},
                    SplitCase{"prog \"\"", {"prog"}}, SplitCase{"prog \"\" \"\"  x", {"prog", "x"}},
                    SplitCase{"prog \"\"x", {"prog", "x"}}, SplitCase{"prog a\"\"b", {"prog", "ab"}},
                    SplitCase{"prog a\"b c\"d e", {"prog", "ab cd", "e"}},
                    SplitCase{"prog \"unterminated quote", {"prog", "unterminated quote"}},
                    SplitCase{"prog\x01"
                              "a\x1F"
                              "b\x20"
                              "c",
                              {"prog", "a", "b", "c"}},
                    SplitCase{"prog \xC8\xED\xE2.txt", {"prog", "\xC8\xED\xE2.txt"}}));

TEST(CommandLineArguments, DropsTheProgramPath) {
    EXPECT_EQ(app::CommandLineArguments("\"C:\\v.exe\" first second"), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(app::CommandLineArguments("\"C:\\v.exe\" \"\"").empty());
}

}  // namespace
