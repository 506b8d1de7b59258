/*
 * Checks conversion between standard UTF-8 and its modified form in both directions on the same
 * pairs. Zero bytes and four-byte sequences are rewritten, other valid text stays unchanged, and
 * malformed input passes through byte for byte.
 */
#include "lib/win32/ModifiedUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace dunmerrow::lib::win32 {
namespace {

using namespace std::string_literals;

TEST(ModifiedUtf8Test, EncodesAndDecodes) {
    struct Case {
        std::string utf8;
        std::string modified;
    };
    // The embedded zero needs the s suffix to stay inside the std::string; its encoded form holds
    // no zero byte.
    const Case cases[] = {
        {"Maravane", "Maravane"},
        {"", ""},
        {"a\0b"s,
         "a\xC0\x80"
         "b"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},  // two- and three-byte forms
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},          // U+1F600 as surrogates
        {"x\xF4\x8F\xBF\xBFy", "x\xED\xAF\xBF\xED\xBF\xBFy"},      // U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.modified, ModifiedUtf8::encode(c.utf8));
        EXPECT_EQ(c.utf8, ModifiedUtf8::decode(c.modified));
    }
}

TEST(ModifiedUtf8Test, PassesInvalidBytesThrough) {
    const std::string cases[] = {
        "\xF0\x9F\x98",      // truncated four-byte form
        "\xFF\xFE",          // never valid
        "\xED\xA0\xBD",      // lone high surrogate
        "\xED\xB8\x80",      // lone low surrogate
        "\xF5\x80\x80\x80",  // beyond U+10FFFF
    };
    // Each malformed input must come back unchanged from encode and from decode alike.
    for (const std::string& bytes : cases) {
        EXPECT_EQ(bytes, ModifiedUtf8::encode(bytes));
        EXPECT_EQ(bytes, ModifiedUtf8::decode(bytes));
    }
}

}  // namespace
}  // namespace dunmerrow::lib::win32
