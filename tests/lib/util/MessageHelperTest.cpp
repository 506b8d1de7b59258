/*
 * Tests MessageHelper::formatMessage, which fills {n} placeholders in a pattern from a list of
 * optional strings. Patterns it cannot fill make it throw IllegalArgumentError with a fixed
 * message. The first table fixes quoting: two quotes give one, quoted text is copied as it is, and
 * an unclosed quote makes the rest literal. It also fixes numbering in any script's decimal digits
 * and the cases left as written; the second table fixes each error text.
 */
#include "lib/util/MessageHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::util {
namespace {

using Arguments = std::vector<std::optional<std::string>>;

TEST(MessageHelperTest, FillsPlaceholders) {
    struct Case {
        const char* pattern;
        Arguments arguments;
        const char* expected;
    };
    // A placeholder with no argument stays as written, and a nullopt argument prints null. An
    // empty format type after the comma is ignored. A plus sign and leading zeros are accepted, so
    // {007} reads as index 7 and, being out of range with two arguments, is shown as {7].
    // Arguments are inserted as given, so braces inside them are not filled again.
    const Case cases[] = {
        {"Rest break usage: {0}", {"12 minutes"}, "Rest break usage: 12 minutes"},
        {"Version: {0} ({1})", {"2.0.7"}, "Version: 2.0.7 ({1})"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"value {0}", {std::nullopt}, "value null"},
        {"{0} and {0,}", {"x"}, "x and x"},
        {"{+1} {01} {007}", {"a", "b"}, "b b {7}"},
        {"no placeholders", {}, "no placeholders"},
        {"", {"x"}, ""},
        {"It''s {0}", {"here"}, "It's here"},
        {"'{0}' is {0}", {"x"}, "{0} is x"},
        {"'{'{0}'}'", {"x"}, "{x}"},
        {"Don't {0}", {"x"}, "Dont {0}"},
        {"'quoted ''inner'' text'", {}, "quoted 'inner' text"},
        {"stray } brace {0}", {"x"}, "stray } brace x"},
        {"caf\xc3\xa9 {0} \xe2\x82\xac", {"\xc3\xa9"}, "caf\xc3\xa9 \xc3\xa9 \xe2\x82\xac"},
        {"{0}", {"{1} stays as given"}, "{1} stays as given"},
        // Index digits of any script; an index out of range is shown in ASCII digits.
        {"{\xd9\xa3}{\xef\xbc\x91}", {"a", "b", "c", "d"}, "db"},
        {"{\xf0\x9d\x9f\x8f}{-\xe0\xa5\xa6}", {"a", "b"}, "ba"},
        {"{1\xd9\xa0}", {"a"}, "{10}"},
        // A format type of blanks and control characters only is no format type.
        {"{0,\x01}|{0, \t\x1f }", {"x"}, "x|x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageHelper::formatMessage(c.pattern, c.arguments), c.expected) << c.pattern;
    }
}

TEST(MessageHelperTest, RejectsPatternsItCannotFill) {
    struct Case {
        const char* pattern;
        const char* message;
    };
    // Rejections cover an unclosed brace or a quote inside braces, an index that is not digits,
    // and one that overflows such as 99999999999. A negative index, the known but unsupported
    // types number and date, and any other type are rejected too. The type is echoed with blanks
    // and characters below 0x20 trimmed, though 0x7F is kept.
    const Case cases[] = {
        {"Version {0", "Unmatched braces in the pattern."},
        {"{", "Unmatched braces in the pattern."},
        {"{0{", "Unmatched braces in the pattern."},
        {"{'0}", "Unmatched braces in the pattern."},
        {"{x}", "can't parse argument number: x"},
        {"{}", "can't parse argument number: "},
        {"{ 0}", "can't parse argument number:  0"},
        {"{99999999999}", "can't parse argument number: 99999999999"},
        {"{-1}", "negative argument number: -1"},
        {"{0,number}", "unsupported format type: number"},
        {"{0, date,short}", "unsupported format type: date"},
        {"{0,colour}", "unknown format type: colour"},
        {"{\xc2\xb2}", "can't parse argument number: \xc2\xb2"},
        {"{\xd9\xa3x}", "can't parse argument number: \xd9\xa3x"},
        {"{0,\x01number\x1f}", "unsupported format type: number"},
        {"{0,\x7f}", "unknown format type: \x7f"},
    };
    for (const auto& c : cases) {
        try {
            // Every pattern gets one argument, so each failure comes from the pattern alone.
            MessageHelper::formatMessage(c.pattern, {"x"});
            ADD_FAILURE() << "no error for " << c.pattern;
        } catch (const IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.pattern;
        }
    }
}

}  // namespace
}  // namespace dunmerrow::lib::util
