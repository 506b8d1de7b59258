/*
 * Tests ContentRefProviderImpl, which reads a list of contentRef entries into a lookup from
 * reference name to document file name, and ContentRefStore, the store that lookup goes through. A
 * fixture writes each list into a temporary folder under a chosen root element. The tests check
 * trimming, entity decoding, free order of elements within an entry, exact-case lookup, and which
 * error ends a read for each kind of bad entry.
 */
#include "lib/ui/reader/ContentRefProviderImpl.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lib/document/XmlParseError.h"
#include "lib/ui/reader/ContentRefImpl.h"
#include "lib/ui/reader/ContentRefStore.h"
#include "lib/util/ClassCastError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::ui::reader {
namespace {

using util::IllegalArgumentError;

class ContentRefProviderImplTest : public ::testing::Test {
protected:
    // Truncates and rewrites the same file on each call, so one test can build several lists in
    // turn; returns the file's path.
    std::string list(const std::string& entries, const char* root = "contentRefList") {
        const auto file = dir.path() / "contentRefList.xml";
        std::ofstream(file, std::ios::trunc) << "<" << root << ">\n"
                                             << entries << "</" << root << ">\n";
        return file.string();
    }

    // Inserts its arguments unescaped, so a caller wanting "&" in a name passes "&amp;" as
    // ready-made markup.
    static std::string entry(const std::string& name, const std::string& file) {
        return "<contentRef><referenceName>" + name + "</referenceName><documentFileName>" + file +
               "</documentFileName></contentRef>\n";
    }

    test::TempDir dir;
};

TEST_F(ContentRefProviderImplTest, LooksUpTrimmedTargetsByExactName) {
    // The entries test three things: spaces, tabs and newlines around values are trimmed; "&amp;"
    // is decoded; and an entry may list its elements in either order, with an unknown element such
    // as <extra/> skipped.
    ContentRefProviderImpl provider(
        list(entry(" ApplicationWindow\n", "\tstart.html ") + entry("Fish&amp;Chips", "b.html") +
             "<contentRef><documentFileName>c.html</documentFileName><extra/>"
             "<referenceName>UpdatesDialog</referenceName></contentRef>"));

    auto target = provider.getContentRef("ApplicationWindow");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->toString(),
              "ContentRefImpl[ referenceName[ApplicationWindow] documentFileName[start.html]]");
    EXPECT_EQ(provider.getContentRef("Fish&Chips")->getDocumentFileName(), "b.html");
    EXPECT_EQ(provider.getContentRef("UpdatesDialog")->getDocumentFileName(), "c.html");
    // Lookup is by exact name, so a different letter case finds nothing.
    EXPECT_EQ(provider.getContentRef("applicationwindow"), nullptr);
    EXPECT_EQ(provider.getContentRef("Missing"), nullptr);
}

TEST_F(ContentRefProviderImplTest, ListWithAnotherRootElementHoldsNothing) {
    // A different root element is not an error; the read just yields no targets.
    ContentRefProviderImpl provider(list(entry("A", "a.html"), "refs"));
    EXPECT_EQ(provider.getContentRef("A"), nullptr);
}

TEST_F(ContentRefProviderImplTest, RejectedEntriesEndTheRead) {
    // Each case pairs a bad list with its exact error message. A name or file name that is empty,
    // or only spaces, is refused; a missing element is named as "contentRef.<field>"; and a
    // repeated name is refused even with another entry between the two.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {entry("", "a.html"), "name"},
        {entry("A", " "), "documentFileName"},
        {"<contentRef><documentFileName>a.html</documentFileName></contentRef>",
         "contentRef.referenceName"},
        {"<contentRef><referenceName>A</referenceName></contentRef>",
         "contentRef.documentFileName"},
        {entry("A", "a.html") + entry("B", "b.html") + entry("A", "c.html"),
         "contentRef already exists"},
    };
    for (const auto& [entries, message] : cases) {
        const std::string file = list(entries);
        try {
            ContentRefProviderImpl provider(file);
            ADD_FAILURE() << "no error for " << message;
        } catch (const IllegalArgumentError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // A missing file gives IoError, and an unclosed element gives XmlParseError.
    EXPECT_THROW(ContentRefProviderImpl((dir.path() / "none.xml").string()), util::IoError);
    EXPECT_THROW(ContentRefProviderImpl(list("<contentRef>")), document::XmlParseError);
}

TEST(ContentRefStoreTest, ChecksItemsInOrder) {
    ContentRefStore store;
    try {
        store.addNamedItem(nullptr);
        ADD_FAILURE();
    } catch (const util::NullPointerError& error) {
        EXPECT_STREQ(error.what(), "namedItem");
    }
    // A NamedItem that is not a ContentRefImpl is refused with ClassCastError.
    struct OtherItem : nameditem::NamedItem {
        std::optional<std::string> getName() const override { return "x"; }
        std::string toString() const override { return "OtherItem"; }
    };
    EXPECT_THROW(store.addNamedItem(std::make_shared<OtherItem>()), util::ClassCastError);
    // The name is checked before the file name.
    try {
        // A ContentRefImpl built with no arguments lacks both name and file name.
        store.addNamedItem(std::make_shared<ContentRefImpl>());
        ADD_FAILURE();
    } catch (const IllegalArgumentError& error) {
        EXPECT_STREQ(error.what(), "contentRef.referenceName");
    }

    store.addNamedItem(std::make_shared<ContentRefImpl>("B", "b.html"));
    store.addNamedItem(std::make_shared<ContentRefImpl>("A", "a.html"));
    EXPECT_EQ(store.getReference("B")->getDocumentFileName(), "b.html");
    EXPECT_EQ(store.getReference("C"), nullptr);
    // Items print in name order, A before B, even though B was added first.
    EXPECT_EQ(store.toString(),
              "ContentRefStore[ namedItemMap[{A=ContentRefImpl[ referenceName[A] "
              "documentFileName[a.html]], B=ContentRefImpl[ referenceName[B] "
              "documentFileName[b.html]]}] ]");
}

}  // namespace
}  // namespace dunmerrow::lib::ui::reader
