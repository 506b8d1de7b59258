/*
 * Tests the two adapters over a ContentHeading tree. TreeContentHeadingProvider gives the
 * structure: the top-level elements, each element's children and its parent.
 * TreeLabelHeadingProvider gives each element's text and image. The helper texts() turns an
 * element list into labels, so expectations read as the heading names from makeHeadingTree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HeadingTree.h"
#include "lib/ui/adapter/TreeContentHeadingProvider.h"
#include "lib/ui/adapter/TreeLabelHeadingProvider.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::adapter {
namespace {

using reader::ContentHeading;

// Maps each element to its label text through a fresh label provider, keeping the list order.
std::vector<QString> texts(const std::vector<ITreeContentProvider::Element>& elements) {
    TreeLabelHeadingProvider labels;
    std::vector<QString> result;
    for (auto* element : elements) {
        result.push_back(labels.getText(element));
    }
    return result;
}

TEST(TreeContentHeadingProviderTest, RejectsAMissingRoot) {
    try {
        TreeContentHeadingProvider provider(nullptr);
        FAIL() << "no error";
    } catch (const util::NullPointerError& e) {
        EXPECT_STREQ("rootHeading", e.what());
    }
}

// getElements ignores its argument: null, the root and B all give the same list A, B, C.
TEST(TreeContentHeadingProviderTest, TopLevelIsTheRootsChildrenWhateverTheInput) {
    const auto root = test::makeHeadingTree();
    const TreeContentHeadingProvider provider(root);
    const auto* b = root->getChildHeadings()[1].get();
    const std::vector<QString> expected{"A", "B", "C"};
    for (const ContentHeading* input : {static_cast<const ContentHeading*>(nullptr),
                                        static_cast<const ContentHeading*>(root.get()), b}) {
        EXPECT_EQ(expected, texts(provider.getElements(input)));
    }
}

TEST(TreeContentHeadingProviderTest, ChildrenParentsAndLeaves) {
    const auto root = test::makeHeadingTree();
    const TreeContentHeadingProvider provider(root);
    const auto* a = root->getChildHeadings()[0].get();
    const auto* b = root->getChildHeadings()[1].get();
    const auto* a2 = a->getChildHeadings()[1].get();

    // The parent of null is the root; ProviderTreeModelTest uses this to get the model's input.
    EXPECT_EQ(root.get(), provider.getParent(nullptr));
    // A top-level heading's parent is the root, not null.
    EXPECT_EQ(root.get(), provider.getParent(a));
    EXPECT_EQ(a, provider.getParent(a2));
    EXPECT_EQ((std::vector<QString>{"A1", "A2"}), texts(provider.getChildren(a)));
    EXPECT_EQ(std::vector<QString>{"A2a"}, texts(provider.getChildren(a2)));
    EXPECT_TRUE(provider.hasChildren(a));
    EXPECT_FALSE(provider.hasChildren(b));
    EXPECT_TRUE(provider.getChildren(b).empty());
    // Unlike getElements and getParent, these two calls reject a null element with
    // NullPointerError.
    EXPECT_THROW(provider.getChildren(nullptr), util::NullPointerError);
    EXPECT_THROW(provider.hasChildren(nullptr), util::NullPointerError);
}

TEST(TreeLabelHeadingProviderTest, TextOfTheHeadingAndNoImage) {
    // The first argument comes back from getText as given, with its markup-like characters
    // unchanged and not escaped.
    const ContentHeading heading("Rest <breaks> & more", "Rest", "b.html", 1);
    const ContentHeading blank;
    const TreeLabelHeadingProvider labels;
    EXPECT_EQ(QString("Rest <breaks> & more"), labels.getText(&heading));
    // A default-constructed heading gives empty text.
    EXPECT_TRUE(labels.getText(&blank).isEmpty());
    EXPECT_TRUE(labels.getImage(&heading).isNull());
}

}  // namespace
}  // namespace dunmerrow::lib::ui::adapter
