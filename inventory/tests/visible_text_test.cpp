/*
 * Checks that VisibleText swaps controls, malformed bytes and bidirectional controls for visible
 * marks and keeps other text, and that Utf8OfUtf16 joins surrogate pairs and replaces lone ones.
 */
#include <gtest/gtest.h>

#include "inventory/text/utf8.h"
#include "inventory/text/visible_text.h"

namespace {

TEST(InventoryVisibleText, ShowsEveryCharacterThatWouldActInsteadOfShowing) {
    // The last row borders the marked ranges: U+2065 and U+206A, either side of U+2066..U+2069,
    // must stay unchanged.
    const struct {
        // A std::string, since the row with a NUL needs its explicit length of 3.
        std::string text;
        const char* shown;
    } cases[] = {
        {"PC7 Intel", "PC7 Intel"},
        {"ёлка → ель", "ёлка → ель"},
        {std::string("a\0b", 3), "a␀b"},
        {"\x1B]0;TITLE\x07\x1B[2J", "␛]0;TITLE␇␛[2J"},
        {"\r\n\t\x7F", "␍␊␉␡"},
        {"C1 \xC2\x9B", "C1 �"},
        {"bad \xFF\xC3", "bad ��"},
        // The embeddings, overrides and isolates, marked as the page marks them.
        {"PC1\u202Etxt.exe", "PC1\\u202Etxt.exe"},
        {"\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069",
         "\\u202A\\u202B\\u202C\\u202D\\u2066\\u2067\\u2068\\u2069"},
        {"\u200E\u2065\u206A", "\u200E\u2065\u206A"},
    };
    for (const auto& c : cases) EXPECT_EQ(inventory::VisibleText(c.text), c.shown) << c.shown;
}

TEST(InventoryUtf8, TakesWindowsNamesWithALoneSurrogate) {
    EXPECT_EQ(inventory::Utf8OfUtf16(u"PC\u0451"), "PCё");
    // One surrogate pair in UTF-16, so four bytes, not two three-byte sequences.
    EXPECT_EQ(inventory::Utf8OfUtf16(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // A high surrogate before a letter, a low one with no high before it, and a high one at the
    // end; the "b" must survive.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0xDBFF};
    // The length is passed because the array has no terminating zero.
    EXPECT_EQ(inventory::Utf8OfUtf16(std::u16string_view(lone, 5)), "a�b��");
}

}  // namespace
