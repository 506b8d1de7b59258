/*
 * Tests ExpandSection, a header with an arrow button that shows or hides a body widget and emits
 * expandedChanged with the new state. The fixture fills the body with a label and waits until the
 * section is exposed, because body visibility is only meaningful on a shown widget.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "lib/ui/widget/ExpandSection.h"

namespace dunmerrow::lib::ui::widget {
namespace {

class ExpandSectionTest : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(section.body());
        layout->addWidget(new QLabel("inside", section.body()));
        section.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    }

    ExpandSection section{"Rest break"};
};

TEST_F(ExpandSectionTest, StartsCollapsedAndTheHeaderOrArrowTogglesTheBody) {
    QSignalSpy spy(&section, &ExpandSection::expandedChanged);
    EXPECT_EQ(section.text(), "Rest break");
    EXPECT_FALSE(section.isExpanded());
    EXPECT_FALSE(section.body()->isVisible());

    // Clicking the header and clicking the arrow both toggle the state, and the spy records one
    // signal per toggle: true, then false.
    QTest::mouseClick(section.header(), Qt::LeftButton);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_TRUE(section.body()->isVisible());

    section.arrowButton()->click();
    EXPECT_FALSE(section.isExpanded());
    EXPECT_FALSE(section.body()->isVisible());

    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST_F(ExpandSectionTest, SetExpandedSignalsOnlyRealChanges) {
    QSignalSpy spy(&section, &ExpandSection::expandedChanged);
    // setExpanded(false) on a collapsed section and a repeated setExpanded(true) emit nothing, so
    // only the one real change is counted.
    section.setExpanded(false);
    section.setExpanded(true);
    section.setExpanded(true);
    EXPECT_TRUE(section.body()->isVisible());
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
