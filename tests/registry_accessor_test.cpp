/*
 * Checks how RegistryAccessor reads text and numbers, on a fake registry that can refuse access
 * masks, fail queries for data and count the keys left open. The tests put values in, open the key
 * and read by name. Text that is missing reads as empty, whether the key or the value is absent. A
 * missing number, data of the wrong type or a failed query comes back as an error that the caller
 * has to look at.
 */
#include "collect/registry_accessor.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"

namespace {

using collect::RegistryAccessor;
using platform::fake::FakeRegistry;

// The values go in under this path, while the tests open it with a backslash in front. Both
// spellings must lead to the same key.
constexpr char kKey[] = "Software\\Test";

// Turns a read into one text to compare, so that a read that works against expectation shows as a
// plain mismatch, with no call to error() on a result that has none.
std::string ErrorOf(RegistryAccessor& reg, const std::string& name) {
    const platform::Expected<std::string> read = reg.ReadString(name);
    return read.ok() ? "no error" : read.error().message;
}

TEST(RegistryAccessor, TriesThreeAccessMasksInTurn) {
    FakeRegistry registry;
    registry.SetString(kKey, "Name", "value");
    registry.RefuseAccess(kKey, platform::kKeyRead);
    registry.RefuseAccess(kKey, platform::kReadControl | platform::kKeyEnumerateSubKeys | platform::kKeyQueryValue);
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(reg.ReadString("Name").value(), "value");
    // Each mask asks for less than the one before: 0x20019 is the full read right, 0x20009 leaves
    // out the notify right 0x10, and 0x1 is the right to query values alone. The first two are
    // refused above, so the read works through the third.
    EXPECT_EQ(registry.AccessTried(), (std::vector<std::uint32_t>{0x20019, 0x20009, 0x1}));
}

TEST(RegistryAccessor, AKeyThatRefusesEveryMaskReadsAsEmpty) {
    FakeRegistry registry;
    registry.SetString(kKey, "Name", "value");
    // The same three masks as in the test before. Open gives no sign that it failed; the read that
    // follows acts as if there were no key.
    for (std::uint32_t access : {0x20019u, 0x20009u, 0x1u}) registry.RefuseAccess(kKey, access);
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(reg.ReadString("Name").value(), "");
}

TEST(RegistryAccessor, ClosesEveryKeyItOpens) {
    FakeRegistry registry;
    registry.AddKey(kKey);
    {
        RegistryAccessor reg(registry);
        reg.Open("\\Software\\Test");
        reg.Open("\\Software\\Test");
        // The second Open must close the key of the first, or the count would be 2. The key still
        // open is closed at the end of the block.
        EXPECT_EQ(registry.OpenKeyCount(), 1);
    }
    EXPECT_EQ(registry.OpenKeyCount(), 0);
}

struct StringCase {
    const char* what;
    std::uint32_t type;
    // The raw bytes as stored, with a terminating NUL only where the case writes one.
    std::vector<unsigned char> data;
    std::string expected;
};

class ReadStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(ReadStringTest, ReadsTextValues) {
    FakeRegistry registry;
    registry.SetValue(kKey, "V", GetParam().type, GetParam().data);
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(reg.ReadString("V").value(), GetParam().expected) << GetParam().what;
}

// Text ends at the first NUL or, where there is none, with the data. The type is looked at only
// when there are data: the binary value of size 0 reads as empty, while the two bytes of "Binary"
// in a test below are an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadStringTest,
    testing::Values(StringCase{"plain text", platform::kRegSz, {'a', 'b', 0}, "ab"},
                    StringCase{
                        "expandable text is not expanded", platform::kRegExpandSz, {'%', 'O', 'S', '%', 0}, "%OS%"},
                    StringCase{"text ends at the first NUL", platform::kRegSz, {'a', 0, 'b', 0}, "a"},
                    StringCase{"text without a terminating NUL", platform::kRegSz, {'x', 'y'}, "xy"},
                    StringCase{"size 0 reads as empty even with a wrong type", platform::kRegBinary, {}, ""},
                    StringCase{"high bytes pass unchanged", platform::kRegSz, {0xC0, 0xFF, 0}, "\xC0\xFF"}));

TEST(RegistryAccessor, MissingKeysAndValuesReadAsEmpty) {
    FakeRegistry registry;
    registry.AddKey(kKey);
    RegistryAccessor reg(registry);
    // Three ways to have nothing to read: no key opened yet, a key that does not exist, and a key
    // that exists without the value.
    EXPECT_EQ(reg.ReadString("V").value(), "") << "no key opened";
    reg.Open("\\No\\Such\\Key");
    EXPECT_EQ(reg.ReadString("V").value(), "");
    reg.Open("\\Software\\Test");
    EXPECT_EQ(reg.ReadString("V").value(), "");
}

TEST(RegistryAccessor, TextOfAnotherTypeIsAnError) {
    FakeRegistry registry;
    registry.SetDword(kKey, "Dword", 7);
    registry.SetValue(kKey, "Binary", platform::kRegBinary, {1, 2});
    registry.SetValue(kKey, "Multi", platform::kRegMultiSz, {'a', 0, 'b', 0, 0});
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(ErrorOf(reg, "Dword"), "Invalid data type for 'Dword'");
    EXPECT_EQ(ErrorOf(reg, "Binary"), "Invalid data type for 'Binary'");
    EXPECT_EQ(ErrorOf(reg, "Multi"), "Invalid data type for 'Multi'");
}

TEST(RegistryAccessor, ADataQueryThatFailsAfterTheSizeIsAnError) {
    FakeRegistry registry;
    registry.SetString(kKey, "V", "text");
    // Text is read in two queries, first for the size and then for the data. Here the size is
    // still given, so the accessor knows that there is a value and can't pass it off as missing.
    registry.FailDataQueries(kKey);
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(ErrorOf(reg, "V"), "Failed to get data for 'V'");
}

TEST(RegistryAccessor, LongTextIsReadWhole) {
    FakeRegistry registry;
    // Far longer than a small fixed buffer, so the room has to follow the size that the registry
    // gives.
    registry.SetString(kKey, "V", std::string(65000, 'x'));
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    EXPECT_EQ(reg.ReadString("V").value().size(), 65000u);
}

struct IntegerCase {
    const char* what;
    std::uint32_t type;
    std::vector<unsigned char> data;
    std::string outcome;  // the number, or the error
};

class ReadIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, ReadsFourByteNumbers) {
    FakeRegistry registry;
    registry.SetValue(kKey, "~MHz", GetParam().type, GetParam().data);
    RegistryAccessor reg(registry);
    reg.Open("\\Software\\Test");
    const platform::Expected<std::int32_t> read = reg.ReadInteger("~MHz");
    const std::string outcome = read.ok() ? std::to_string(read.value()) : read.error().message;
    EXPECT_EQ(outcome, GetParam().outcome) << GetParam().what;
}

// The bytes are stored lowest first: 0x60, 0x09 is 0x0960 = 2400. Four bytes of text fit the room
// for a number and are turned down by their type. Five bytes don't fit, so the query itself fails
// and the message is the other one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntegerTest,
    testing::Values(IntegerCase{"a number", platform::kRegDword, {0x60, 0x09, 0, 0}, "2400"},
                    IntegerCase{"all bits set reads as signed", platform::kRegDword, {0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
                    IntegerCase{
                        "text of four bytes", platform::kRegSz, {'8', '0', '0', 0}, "Invalid data type for '~MHz'"},
                    IntegerCase{"data longer than four bytes",
                                platform::kRegSz,
                                {'2', '4', '0', '0', 0},
                                "Failed to get data for '~MHz'"}));

TEST(RegistryAccessor, NumberWithoutKeyOrValueIsAnError) {
    FakeRegistry registry;
    registry.AddKey(kKey);
    RegistryAccessor reg(registry);
    // Unlike text, a number has no empty value to stand for a missing one, so both reads must
    // fail: the first without an open key, the second without the value.
    EXPECT_FALSE(reg.ReadInteger("~MHz").ok());
    reg.Open("\\Software\\Test");
    EXPECT_FALSE(reg.ReadInteger("~MHz").ok());
}

}  // namespace
