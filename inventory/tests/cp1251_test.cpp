/*
 * Converts text between Windows-1251 and UTF-8 both ways and compares the result with bytes made
 * by a separate test helper. Bytes that one side lacks are checked for their replacement sign. The
 * last test holds the one-pass route to visible text against converting first.
 */
#include <gtest/gtest.h>

#include "inventory/text/cp1251.h"
#include "inventory/text/visible_text.h"
#include "support/cp1251.h"

namespace {

using inventory::Cp1251ToUtf8;
using inventory::Utf8ToCp1251;

TEST(InventoryCp1251, TurnsTheRussianAlphabetIntoUtf8) {
    const std::string alphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    EXPECT_EQ(Cp1251ToUtf8(testing_support::Cp1251(alphabet)), alphabet);
    EXPECT_EQ(Utf8ToCp1251(alphabet), testing_support::Cp1251(alphabet));
}

TEST(InventoryCp1251, MapsTheSignsOfTheUpperHalf) {
    EXPECT_EQ(Cp1251ToUtf8("\xB9 \x96 \x88 \xAB\xBB \xA0"), "№ – € «» \xC2\xA0");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
}

TEST(InventoryCp1251, EveryAssignedByteComesBack) {
    for (int byte = 1; byte < 256; ++byte) {
        // 0x98 is left unassigned by the code page: it becomes U+FFFD, which comes back as "?", so
        // it can't make the round trip.
        if (byte == 0x98) continue;
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << byte;
    }
}

TEST(InventoryCp1251, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToCp1251("中文 PC"), "?? PC");
    EXPECT_EQ(Utf8ToCp1251("\xEF\xBF\xBD"), "?");
    // The literal is split because a hex escape takes in the hex digits after it, and b is one. A
    // stray byte and a lead byte cut short give one "?" each.
    EXPECT_EQ(Utf8ToCp1251("a\xFF"
                           "b\xD0"),
              "a?b?");
    EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80!"), "?!");
}

}  // namespace

// A report's text made visible in one pass is what converting it and then
// making it visible gives, for every byte alone and in a line.
TEST(InventoryCp1251, VisibleTextOfTheCodePageInOnePass) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(inventory::VisibleCp1251Text(one), inventory::VisibleText(Cp1251ToUtf8(one))) << "byte " << byte;
        all += one;
    }
    EXPECT_EQ(inventory::VisibleCp1251Text(all), inventory::VisibleText(Cp1251ToUtf8(all)));
    EXPECT_EQ(inventory::VisibleCp1251Text("PC\x1B[2J\xCF\xCA"), "PC\xE2\x90\x9B[2J\xD0\x9F\xD0\x9A");
}
