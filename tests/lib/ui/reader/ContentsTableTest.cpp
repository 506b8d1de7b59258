/*
 * Tests ContentsTable, which reads a headings XML file into a ContentHeading tree hung from a
 * blank level-0 root. Fixture files come from the folder named by READER_FIXTURES at build time,
 * or are written into a temporary folder. The tests check the values read, a null root for any
 * other root element, and the exact error each rejected document raises.
 */
#include "lib/ui/reader/ContentsTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lib/document/XmlParseError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "lib/util/NumberFormatError.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::ui::reader {
namespace {

const std::string FIXTURES = READER_FIXTURES;

TEST(ContentsTableTest, ReadsTheTreeTrimmedWithRootValuesAndDeepHeadingsIgnored) {
    ContentsTable table(FIXTURES + "/headings-read.xml");
    std::shared_ptr<ContentHeading> root = table.getRootHeading();
    ASSERT_NE(root, nullptr);
    // Values on the file's root element are not kept; the root stays a blank level-0 heading.
    EXPECT_EQ(root->toString(),
              "ContentHeading[ headingText[null] anchorName[null] level[0] documentFileName[null]");
    ASSERT_EQ(root->getChildHeadings().size(), 2u);

    auto start = root->getChildHeadings()[0];
    EXPECT_EQ(start->toString(),
              "ContentHeading[ headingText[Getting started] anchorName[GettingStarted] level[1] "
              "documentFileName[start.html]");
    // Each child read from the file is linked back to the heading it was nested in.
    EXPECT_EQ(start->getParent(), root.get());

    ASSERT_EQ(start->getChildHeadings().size(), 1u);
    auto fish = start->getChildHeadings()[0];
    EXPECT_EQ(fish->getHeadingText(), "Fish & chips <3");
    EXPECT_EQ(fish->getParent(), start.get());

    ASSERT_EQ(fish->getChildHeadings().size(), 1u);
    auto deep = fish->getChildHeadings()[0];
    EXPECT_EQ(deep->getLevel(), 3);
    // The heading below level 3, with its empty text and bad level, made nothing.
    EXPECT_TRUE(deep->getChildHeadings().empty());

    EXPECT_EQ(root->getChildHeadings()[1]->getAnchorName(), "Second");
}

TEST(ContentsTableTest, RootElementOtherThanHeadingGivesNoRoot) {
    test::TempDir dir;
    const auto file = dir.path() / "other.xml";
    std::ofstream(file) << "<contents><heading><text>x</text><level>1</level></heading></contents>";
    // A root element other than heading gives a null root rather than an error.
    EXPECT_EQ(ContentsTable(file.string()).getRootHeading(), nullptr);
}

// Each document fails the read with the error of the rule that rejects it.
TEST(ContentsTableTest, RejectedValuesEndTheRead) {
    struct Case {
        const char* label;
        const char* children;  // inside the root heading
        const char* type;
        const char* message;
    };
    // The level must come before the sub-headings. In the first level case, heading "b" is added
    // while "a" still has level 0, so 1 is expected where 2 is found. A heading with no level
    // keeps 0, which also fails against an expected 1.
    const Case cases[] = {
        {"empty text", "<heading><text> </text><level>1</level></heading>", "argument",
         "headingText"},
        {"empty anchor", "<heading><anchor/><level>1</level></heading>", "argument", "anchorName"},
        {"empty file name", "<heading><fileName>\n</fileName><level>1</level></heading>",
         "argument", "documentFileName"},
        {"level after the sub-headings",
         "<heading><text>a</text><heading><text>b</text><level>2</level></heading>"
         "<level>1</level></heading>",
         "argument", "Inconsistent levels: childheading level[2] expected[1]"},
        {"no level", "<heading><text>a</text></heading>", "argument",
         "Inconsistent levels: childheading level[0] expected[1]"},
        {"level disagreeing with the nesting", "<heading><level>3</level></heading>", "argument",
         "Inconsistent levels: childheading level[3] expected[1]"},
        {"level a word", "<heading><level>one</level></heading>", "number",
         "For input string: \"one\""},
        {"not well-formed", "<heading><text>a</heading>", "parse", "headings.xml:1:"},
    };
    test::TempDir dir;
    const auto file = dir.path() / "headings.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case's children are wrapped in a root heading and written over the previous case's
        // file.
        std::ofstream(file, std::ios::trunc) << "<heading>" << c.children << "</heading>";
        std::string type;
        std::string message;
        try {
            ContentsTable table(file.string());
            ADD_FAILURE() << "no error";
        } catch (const util::NumberFormatError& error) {
            type = "number";
            message = error.what();
        } catch (const util::IllegalArgumentError& error) {
            type = "argument";
            message = error.what();
        } catch (const document::XmlParseError& error) {
            type = "parse";
            message = error.what();
        }
        EXPECT_EQ(type, c.type);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // Parse errors carry a position after "headings.xml:1:", so only that prefix is checked;
        // every other message must match exactly.
        if (type != "parse") {
            EXPECT_EQ(message, c.message);
        }
    }
    // A file that does not exist gives IoError.
    EXPECT_THROW(ContentsTable((dir.path() / "missing.xml").string()), util::IoError);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::reader
