/*
 * Pins down the Properties text format. load reads key/value lines from a byte stream, and escape
 * renders text as either a key or a value. store writes comment lines, a date line and escaped
 * entries that load reads back. parse wraps load over a string, and entriesOf copies entries in
 * the table's own order, which the cases show as sorted by key. Read cases run as a
 * value-parameterised suite, so each case reports under its own name.
 */
#include "lib/util/Properties.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::util {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Properties parse(const std::string& bytes) {
    std::istringstream in(bytes);
    Properties properties;
    properties.load(in);
    return properties;
}

Entries entriesOf(const Properties& properties) {
    // Entries come back sorted by key; the read cases list the empty key before a even when a came
    // first.
    return Entries(properties.entries().begin(), properties.entries().end());
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Entries expected;
};

class PropertiesReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PropertiesReadTest, ReadsEntries) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(entriesOf(parse(c.bytes)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Format, PropertiesReadTest,
    ::testing::Values(
        ReadCase{
            "separators",
            "a=1\nb:2\nc 3\nd\t=\t4\ne :  5\nf  =  =6\ng\n",
            {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "=6"}, {"g", ""}}},
        ReadCase{"blank and comment lines",
                 "# comment=1\n  ! also=2\n\n   \n\tkey = value # not a comment\n",
                 {{"key", "value # not a comment"}}},
        ReadCase{"line endings", "a=1\r\nb=2\rc=3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        ReadCase{"value keeps trailing blanks", "a=1  \n", {{"a", "1  "}}},
        ReadCase{"later duplicate wins", "a=1\nb=x\na=2\n", {{"a", "2"}, {"b", "x"}}},
        ReadCase{
            "escapes", "k=\\t\\n\\r\\f\\\\\\=\\:\\#\\!\\q\\ x\n", {{"k", "\t\n\r\f\\=:#!q x"}}},
        ReadCase{"escaped separators in key", "a\\=b\\:c\\ d=v\n", {{"a=b:c d", "v"}}},
        ReadCase{"unicode escapes to UTF-8",
                 "k=\\u0041\\u00e9\\u20AC\\uD83D\\uDE00\n",
                 {{"k", "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"}}},
        ReadCase{"lone surrogate replaced", "k=\\uD83Dx\n", {{"k", "\xef\xbf\xbdx"}}},
        ReadCase{"ISO 8859-1 bytes to UTF-8", "caf\xe9=\xff\n", {{"caf\xc3\xa9", "\xc3\xbf"}}},
        ReadCase{"continuation drops leading blanks",
                 "a=one \\\n    two\\\n\tthree\nb=4\n",
                 {{"a", "one twothree"}, {"b", "4"}}},
        ReadCase{"continuation with CRLF", "a=1\\\r\n  2\r\nb=3\r\n", {{"a", "12"}, {"b", "3"}}},
        ReadCase{"even backslashes do not continue", "a=x\\\\\nb=y\n", {{"a", "x\\"}, {"b", "y"}}},
        ReadCase{"continued line starting with # is data", "a=1\\\n#2\n", {{"a", "1#2"}}},
        ReadCase{"comment line is never continued", "#c \\\nb=2\n", {{"b", "2"}}},
        ReadCase{
            "continuation into blank line ends value", "a=1\\\n\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        ReadCase{"backslash at end of input dropped", "a=1\\", {{"a", "1"}}},
        ReadCase{"key continued over lines", "ke\\\n  y=v\n", {{"key", "v"}}},
        ReadCase{
            "lone backslash at end of input is the empty key", "a=1\n\\", {{"", ""}, {"a", "1"}}},
        ReadCase{"backslash continued into end of input is the empty key", "\\\n", {{"", ""}}},
        ReadCase{"comment ending in backslash leaves next line alone", "#\\\n\\\\\n", {{"\\", ""}}},
        ReadCase{
            "comment ending in backslash before a continued line", "#\\\n\\\n0\n", {{"0", ""}}},
        ReadCase{"line continued into a comment line", "\\\n#\n", {}},
        ReadCase{
            "entries after a line continued into a comment", "\\\n  !x\\\na=1\n", {{"a", "1"}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the case name becomes _.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(PropertiesTest, MalformedUnicodeEscapeRaisesAndAddsNothing) {
    // A bad hex digit, too few digits before the line or input ends, and a bad escape in a key all
    // raise the same error.
    for (const char* bytes : {"k=\\u12G4\n", "k=\\u12\n", "k=\\u", "\\uzzzz=v\n"}) {
        Properties properties;
        properties.setProperty("kept", "1");
        std::istringstream in(std::string("first=1\n") + bytes);
        try {
            properties.load(in);
            ADD_FAILURE() << "no error for " << bytes;
        } catch (const IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), "Malformed \\uxxxx encoding.") << bytes;
        }
        // The table is left as before the call: first=1, though read before the bad escape, is not
        // added.
        EXPECT_EQ(entriesOf(properties), (Entries{{"kept", "1"}})) << bytes;
    }
}

TEST(PropertiesTest, LoadAddsToExistingEntries) {
    Properties properties;
    properties.setProperty("a", "old");
    properties.setProperty("b", "kept");
    std::istringstream in("a=new\nc=3\n");
    properties.load(in);
    // load merges: a key read from the stream replaces the existing value, and keys not in the
    // stream stay.
    EXPECT_EQ(entriesOf(properties), (Entries{{"a", "new"}, {"b", "kept"}, {"c", "3"}}));
}

struct EscapeCase {
    std::string text;
    std::string asKey;
    std::string asValue;
};

TEST(PropertiesTest, EscapesKeysAndValues) {
    const std::vector<EscapeCase> cases = {
        {"plain", "plain", "plain"},
        {"a b", "a\\ b", "a b"},
        {" lead", "\\ lead", "\\ lead"},
        {"=:#!", "\\=\\:\\#\\!", "\\=\\:\\#\\!"},
        {"back\\slash", "back\\\\slash", "back\\\\slash"},
        {"\t\n\r\f", "\\t\\n\\r\\f", "\\t\\n\\r\\f"},
        {std::string("\x01\x7f", 2), "\\u0001\\u007F", "\\u0001\\u007F"},
        {"\xc3\xa9\xe2\x82\xac", "\\u00E9\\u20AC", "\\u00E9\\u20AC"},
        {"\xf0\x9f\x98\x80", "\\uD83D\\uDE00", "\\uD83D\\uDE00"},
        {"~{}", "~{}", "~{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Properties::escape(c.text, true), c.asKey) << c.text;
        EXPECT_EQ(Properties::escape(c.text, false), c.asValue) << c.text;
    }
}

TEST(PropertiesTest, StoreWritesCommentDateAndEntriesThatReadBack) {
    Properties original;
    original.setProperty("plain", "value");
    original.setProperty("key with blanks", "  leading blanks");
    original.setProperty("k=:#!", "v=:#!\\");
    original.setProperty("controls", "\t\n\r\f");
    original.setProperty("unicode \xc3\xa9", "\xe2\x82\xac \xf0\x9f\x98\x80");
    original.setProperty("", "empty key");
    original.setProperty("empty value", "");

    std::ostringstream out;
    // A newline in the comment starts a new # line, and the # inside the text is kept.
    original.store(out, "Saved\nby #tests");
    const std::string text = out.str();

    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "#Saved");
    std::getline(lines, line);
    EXPECT_EQ(line, "#by #tests");
    std::getline(lines, line);
    // The date line must match day-name, month, day, time, zone and year; the actual date is not
    // checked.
    EXPECT_TRUE(std::regex_match(
        line, std::regex("#(Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                         "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                         "[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [A-Za-z0-9+-]+ [0-9]{4}")))
        << line;
    std::vector<std::string> entryLines;
    while (std::getline(lines, line)) {
        entryLines.push_back(line);
        // Every entry line is printable ASCII, since controls and non-ASCII text are escaped.
        for (unsigned char ch : line) {
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << line;
        }
    }
    // One line per entry: newlines inside keys or values never break a line.
    EXPECT_EQ(entryLines.size(), original.size());
    EXPECT_NE(text.find("\nplain=value\n"), std::string::npos);
    EXPECT_NE(text.find("\nkey\\ with\\ blanks=\\  leading blanks\n"), std::string::npos);

    // Reading the stored text back gives the same entries, so every escape round-trips.
    EXPECT_EQ(entriesOf(parse(text)), entriesOf(original));
}

TEST(PropertiesTest, StoreWritesCommentInLatin1AndKeepsExplicitMarkers) {
    Properties empty;
    std::ostringstream out;
    empty.store(out, "caf\xc3\xa9 \xe2\x82\xac\r\n!bang");
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "#caf\xe9 \\u20AC");
    std::getline(lines, line);
    EXPECT_EQ(line, "!bang");
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 1), "#");
    EXPECT_FALSE(std::getline(lines, line));
    // Comment and date lines read back as no entries.
    EXPECT_TRUE(parse(out.str()).empty());
}

}  // namespace
}  // namespace dunmerrow::lib::util
