/*
 * Compares the digest and Base64 functions with published or fixed values, one table of inputs for
 * each. A digest comes back as 32 raw bytes, so Hex turns it into text before the comparison. The
 * last check chains the two functions, passing the digest's bytes straight to Base64.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "inventory/output/page/sha256.h"

namespace {

// Two lower-case digits a byte, padded with a zero, so 32 bytes give 64 characters; the digest of
// 119 bytes begins 00 0b and would come out short without the padding.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    std::string out;
    // Two digits and the zero that ends them.
    char pair[3];
    for (std::uint8_t byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

// Padding adds one byte and an 8-byte length: 55 + 9 = 64 just fills a block, 56 needs a second
// one; likewise 119 + 9 = 128 and 120 needs a third.
TEST(InventorySha256, MatchesTheStandardsVectors) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        // FIPS 180-2 examples.
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // Around the block ends, where the length goes into a second block.
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(65, 'x'), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {std::string(119, 'x'), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        {std::string(120, 'x'), "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(inventory::Sha256(c.message)), c.digest) << c.message.size() << " bytes";
    }
}

// One byte left over after groups of three gives two equals signs, two give one. The last case has
// bytes above 0x7f, which a signed char would make negative.
TEST(InventorySha256, Base64AsThePolicyWritesIt) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        // RFC 4648, section 10.
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inventory::Base64(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.text)
            << c.bytes;
    }
    // 32 bytes are ten groups of three and two bytes over: 44 characters, the last an equals sign.
    const auto digest = inventory::Sha256("abc");
    EXPECT_EQ(inventory::Base64(digest.data(), digest.size()), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

}  // namespace
