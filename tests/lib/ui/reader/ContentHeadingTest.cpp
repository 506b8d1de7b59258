/*
 * Tests ContentHeading, one node of the help contents tree, holding heading text, anchor name,
 * document file name and a level. The tests cover child order and parent links, the level rule
 * that addChildHeading enforces, setters refusing empty text, the toString format with "null" for
 * unset texts, and how strict the parsing of level strings is.
 */
#include "lib/ui/reader/ContentHeading.h"

#include <gtest/gtest.h>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/NumberFormatError.h"

namespace dunmerrow::lib::ui::reader {
namespace {

using util::IllegalArgumentError;

TEST(ContentHeadingTest, TreeKeepsOrderParentsAndConsistentLevels) {
    // Built with no arguments, a heading has level 0 and no texts, which makes it fit as the root.
    auto root = std::make_shared<ContentHeading>();
    auto first = std::make_shared<ContentHeading>("First", "First", "a.html", 1);
    auto second = std::make_shared<ContentHeading>("Second", "Second", "a.html", 1);
    auto inner = std::make_shared<ContentHeading>("Inner", "SecondInner", "a.html", 2);
    root->addChildHeading(first);
    root->addChildHeading(second);
    second->addChildHeading(inner);

    EXPECT_EQ(root->getChildHeadings(),
              (std::vector<std::shared_ptr<ContentHeading>>{first, second}));
    // A child's parent is a plain pointer to the node that holds it by shared_ptr; the root has
    // none.
    EXPECT_EQ(inner->getParent(), second.get());
    EXPECT_EQ(second->getParent(), root.get());
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_TRUE(first->getChildHeadings().empty());

    // A child must be one level below; a rejected child is not added.
    auto levelOne = std::make_shared<ContentHeading>();
    levelOne->setLevel(1);
    try {
        // inner has level 2, so a child must have level 3. The message reports both numbers, and
        // the refused child is neither added nor linked to a parent.
        inner->addChildHeading(levelOne);
        ADD_FAILURE() << "no error";
    } catch (const IllegalArgumentError& error) {
        EXPECT_STREQ(error.what(), "Inconsistent levels: childheading level[1] expected[3]");
    }
    EXPECT_TRUE(inner->getChildHeadings().empty());
    EXPECT_EQ(levelOne->getParent(), nullptr);
    try {
        root->addChildHeading(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const util::NullPointerError& error) {
        // A null child is refused, and the error names the parameter.
        EXPECT_STREQ(error.what(), "childHeading");
    }
}

TEST(ContentHeadingTest, SettersRejectEmptyTextsNamingTheField) {
    ContentHeading heading;
    // Member-function pointers let each setter be tried with the same empty text; each error
    // message is the field's name.
    const std::vector<std::pair<void (ContentHeading::*)(const std::string&), const char*>>
        setters = {{&ContentHeading::setHeadingText, "headingText"},
                   {&ContentHeading::setAnchorName, "anchorName"},
                   {&ContentHeading::setDocumentFileName, "documentFileName"}};
    for (const auto& [setter, field] : setters) {
        try {
            (heading.*setter)("");
            ADD_FAILURE() << field;
        } catch (const IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), field);
        }
    }
    // After three refused calls nothing is stored, so every text prints as null and the level as
    // 0.
    EXPECT_EQ(heading.toString(),
              "ContentHeading[ headingText[null] anchorName[null] level[0] documentFileName[null]");
    // The four-argument constructor applies the same empty-text rule.
    EXPECT_THROW(ContentHeading("Text", "", "a.html", 1), IllegalArgumentError);

    // Spaces around the text are kept as given.
    ContentHeading full(" Text ", "Anchor", "a.html", 2);
    EXPECT_EQ(full.toString(),
              "ContentHeading[ headingText[ Text ] anchorName[Anchor] level[2] "
              "documentFileName[a.html]");
}

TEST(ContentHeadingTest, LevelTextMustBeADecimalInteger) {
    // Accepted forms: one optional sign, leading zeros, and values up to the largest 32-bit int.
    const std::vector<std::pair<std::string, std::int32_t>> valid = {
        {"0", 0}, {"3", 3}, {"+2", 2}, {"-1", -1}, {"007", 7}, {"2147483647", 2147483647}};
    for (const auto& [text, level] : valid) {
        ContentHeading heading;
        heading.setLevel(text);
        EXPECT_EQ(heading.getLevel(), level) << text;
    }
    // Refused forms: empty text, spaces, decimal, hex and exponent forms, a lone or doubled sign,
    // and 2147483648, one past the 32-bit range.
    for (const std::string text :
         {"", "one", " 1", "1 ", "1.0", "0x1", "+", "-", "+-1", "2147483648", "1e2"}) {
        ContentHeading heading;
        heading.setLevel(2);
        try {
            heading.setLevel(text);
            ADD_FAILURE() << "accepted [" << text << "]";
        } catch (const util::NumberFormatError& error) {
            EXPECT_EQ(std::string(error.what()), "For input string: \"" + text + "\"");
        }
        // A refused text leaves the earlier level 2 in place.
        EXPECT_EQ(heading.getLevel(), 2) << text;
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::reader
