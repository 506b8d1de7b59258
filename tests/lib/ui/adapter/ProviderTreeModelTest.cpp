/*
 * Tests ProviderTreeModel, a Qt item model built from a content provider, a label provider and an
 * input element, against the seven-heading tree from makeHeadingTree. The fixture wraps the tree
 * in a TreeContentHeadingProvider and passes that provider's getParent(nullptr), which is the root
 * heading, as the model's input. As a result, the top-level rows are the root's children A, B and
 * C. The tests cover Qt's own consistency checks, a recursive walk that compares each row with its
 * heading, indexes for elements that are not rows, an empty tree, and the rejection of missing
 * providers.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QString>

#include <functional>
#include <memory>

#include "HeadingTree.h"
#include "lib/ui/adapter/ProviderTreeModel.h"
#include "lib/ui/adapter/TreeContentHeadingProvider.h"
#include "lib/ui/adapter/TreeLabelHeadingProvider.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::adapter {
namespace {

using reader::ContentHeading;

class ProviderTreeModelTest : public testing::Test {
protected:
    // Members are initialised in declaration order: root, then content, then model. The model
    // reads content while it is built, so this order has to stay.
    std::shared_ptr<ContentHeading> root = test::makeHeadingTree();
    std::shared_ptr<TreeContentHeadingProvider> content =
        std::make_shared<TreeContentHeadingProvider>(root);
    ProviderTreeModel model{content, std::make_shared<TreeLabelHeadingProvider>(),
                            content->getParent(nullptr)};
};

TEST_F(ProviderTreeModelTest, PassesTheItemModelConsistencyChecks) {
    // Walks the whole tree and checks index/parent/rowCount agreement; aborts on a fault.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The root is the input, not a row, so there are three top-level rows: A, B and C.
    EXPECT_EQ(3, model.rowCount());
}

TEST_F(ProviderTreeModelTest, MirrorsTheHeadingTree) {
    // Each model row shows its heading's text, carries that heading, and the parent of each
    // index leads back to the index of the enclosing heading.
    int visited = 0;
    // The lambda is a std::function rather than auto so that it can call itself through the
    // captured reference.
    std::function<void(const ContentHeading&, const QModelIndex&)> compare =
        [&](const ContentHeading& heading, const QModelIndex& parentIndex) {
            const auto children = heading.getChildHeadings();
            ASSERT_EQ(static_cast<int>(children.size()), model.rowCount(parentIndex));
            // hasChildren must agree with rowCount, so a leaf (B, A1, A2a, C1) has zero rows and
            // no children.
            EXPECT_EQ(!children.empty(), model.hasChildren(parentIndex));
            for (int row = 0; row < static_cast<int>(children.size()); ++row) {
                const QModelIndex index = model.index(row, 0, parentIndex);
                const ContentHeading& child = *children[row];
                // elementAt hands back the heading object itself, so the test compares addresses,
                // not text.
                ASSERT_EQ(&child, model.elementAt(index));
                EXPECT_EQ(QString::fromStdString(*child.getHeadingText()),
                          model.data(index).toString());
                // The label provider gives no image, so the decoration role has no value.
                EXPECT_FALSE(model.data(index, Qt::DecorationRole).isValid());
                EXPECT_EQ(parentIndex, model.parent(index));
                // indexOf is the inverse of index followed by elementAt: the heading leads back to
                // the same index.
                EXPECT_EQ(index, model.indexOf(&child));
                ++visited;
                compare(child, index);
            }
        };
    compare(*root, QModelIndex());
    // The seven rows are A, A1, A2, A2a, B, C and C1. The root is not counted because the walk
    // starts at its children.
    EXPECT_EQ(7, visited);
}

TEST_F(ProviderTreeModelTest, IndexesOutsideTheTreeAreInvalid) {
    // This heading was never added to the tree, so it must have no index even though it is a valid
    // heading.
    const ContentHeading stranger("X", "X", "x.html", 1);
    EXPECT_FALSE(model.indexOf(&stranger).isValid());
    // The root is the model's input, not one of its rows, so it has no index either.
    EXPECT_FALSE(model.indexOf(root.get()).isValid());
    EXPECT_FALSE(model.indexOf(nullptr).isValid());
    // Row 3 is one past C, and column 1 is beyond the model's only column.
    EXPECT_FALSE(model.index(3, 0).isValid());
    EXPECT_FALSE(model.index(0, 1).isValid());
    EXPECT_EQ(nullptr, model.elementAt(QModelIndex()));
}

// A root with no child headings gives a model with no rows at all.
TEST(ProviderTreeModelEmptyTest, AnEmptyTreeHasNoRows) {
    const auto content =
        std::make_shared<TreeContentHeadingProvider>(std::make_shared<ContentHeading>());
    ProviderTreeModel model(content, std::make_shared<TreeLabelHeadingProvider>(),
                            content->getParent(nullptr));
    EXPECT_EQ(0, model.rowCount());
    EXPECT_FALSE(model.hasChildren());
    EXPECT_FALSE(model.index(0, 0).isValid());
}

// The error's what() text names the parameter that was null, so each case shows which argument was
// checked.
TEST(ProviderTreeModelEmptyTest, RejectsMissingProviders) {
    const auto content =
        std::make_shared<TreeContentHeadingProvider>(std::make_shared<ContentHeading>());
    try {
        ProviderTreeModel model(nullptr, std::make_shared<TreeLabelHeadingProvider>(), nullptr);
        // This line is reached only if the constructor returned without throwing.
        FAIL() << "no error";
    } catch (const util::NullPointerError& e) {
        EXPECT_STREQ("contentProvider", e.what());
    }
    try {
        ProviderTreeModel model(content, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const util::NullPointerError& e) {
        EXPECT_STREQ("labelProvider", e.what());
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::adapter
