/*
 * Checks the TimeScale widget row: each scale puts a caption, a progress bar and a duration label
 * into its parent's grid, clamps the time it is given to its maximum, and writes its widgets only
 * when a value really changes. The fixture builds the view environment first, then a parent with a
 * grid layout, then one scale with a 100-second maximum. Tests that add a second scale read its
 * position back from the same grid. The enabled tests show that greying resets the value to zero
 * once, and that the scale goes by the bar's own enabled flag, not by a greyed parent.
 */
#include "view/TimeScale.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "view/ViewTestSupport.h"

namespace dunmerrow::maravane::view {
namespace {

class TimeScaleTest : public testing::Test {
protected:
    test::ViewEnvironment environment;
    QWidget parent;
    // Members are built in declaration order, so this grid is on the parent before the scale below
    // adds its widgets to it.
    QGridLayout* grid = new QGridLayout(&parent);
    // The third argument is the maximum in seconds: a later value of 150 reads back as 100.
    TimeScale scale{&parent, "MaravaneApplication.SchedulerStatusSection.Usage", 100};
};

TEST_F(TimeScaleTest, TwoScalesFillFourGridRowsWithTheCaptionOverTwo) {
    TimeScale rested(&parent, "MaravaneApplication.SchedulerStatusSection.Rested", 1);
    // This local shadows the fixture's grid, but it reads back the same layout from the parent.
    auto* grid = qobject_cast<QGridLayout*>(parent.layout());
    // Each scale takes two grid rows, so the fixture's scale and this one together fill four.
    ASSERT_EQ(grid->rowCount(), 4);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(rested.nameLabel()), &row, &column, &rowSpan, &columnSpan);
    // The second scale's caption starts at row 2 and spans two rows, directly below the first
    // scale.
    EXPECT_EQ(row, 2);
    EXPECT_EQ(rowSpan, 2);
    EXPECT_EQ(scale.nameLabel()->text(), "Usage:");
    EXPECT_EQ(rested.nameLabel()->text(), "Rested:");
    EXPECT_EQ(scale.timeLabel()->text(), "");
    // A new scale starts at zero, and zero is shown as an empty duration label rather than "0
    // seconds".
    EXPECT_EQ(scale.getTimeSeconds(), 0);
}

TEST_F(TimeScaleTest, ValuesShowAsBarAndDurationClampedToTheMaximum) {
    scale.setTimeSeconds(90);
    EXPECT_EQ(scale.getTimeSeconds(), 90);
    EXPECT_EQ(scale.timeBar()->value(), 90);
    EXPECT_EQ(scale.timeLabel()->text(), "1 minute 30 seconds");

    // 150 is above the maximum of 100, so it is clamped: the value and the bar read 100, and the
    // label reads "1 minute 40 seconds".
    scale.setTimeSeconds(150);
    EXPECT_EQ(scale.getTimeSeconds(), 100);
    EXPECT_EQ(scale.timeBar()->value(), 100);
    EXPECT_EQ(scale.timeLabel()->text(), "1 minute 40 seconds");

    // A lower maximum leaves the value until the next one is set.
    scale.setMaxSeconds(60);
    EXPECT_EQ(scale.getMaxSeconds(), 60);
    EXPECT_EQ(scale.getTimeSeconds(), 100);
    // Setting 100 with a maximum of 60 clamps to 60, and the label drops the zero seconds part,
    // giving just "1 minute".
    scale.setTimeSeconds(100);
    EXPECT_EQ(scale.getTimeSeconds(), 60);
    EXPECT_EQ(scale.timeLabel()->text(), "1 minute");
}

TEST_F(TimeScaleTest, ANegativeMaximumIsZeroAndDrawsAnEmptyBarNotABusyOne) {
    scale.setMaxSeconds(-5);
    EXPECT_EQ(scale.getMaxSeconds(), 0);
    // A QProgressBar whose minimum equals its maximum draws a busy indicator, so the bar keeps a
    // range even when the maximum is 0.
    EXPECT_GT(scale.timeBar()->maximum(), scale.timeBar()->minimum());
    scale.setTimeSeconds(30);
    // With a maximum of 0 every value clamps to 0, which shows as an empty label.
    EXPECT_EQ(scale.getTimeSeconds(), 0);
    EXPECT_EQ(scale.timeLabel()->text(), "");
}

TEST_F(TimeScaleTest, AnUnchangedValueOrMaximumTouchesNoWidget) {
    scale.setTimeSeconds(50);
    // The label is overwritten by hand so the test can see whether the next call writes it again.
    scale.timeLabel()->setText("untouched");
    scale.setTimeSeconds(50);
    EXPECT_EQ(scale.timeLabel()->text(), "untouched");

    scale.setTimeSeconds(120);  // clamped to 100: a change
    EXPECT_EQ(scale.timeLabel()->text(), "1 minute 40 seconds");
    scale.timeLabel()->setText("untouched");
    scale.setTimeSeconds(130);  // still 100
    EXPECT_EQ(scale.timeLabel()->text(), "untouched");

    // The bar's maximum is set directly, so if setMaxSeconds(100) did write the bar, the maximum
    // would no longer read 7.
    scale.timeBar()->setMaximum(7);
    scale.setMaxSeconds(100);
    EXPECT_EQ(scale.timeBar()->maximum(), 7);
}

TEST_F(TimeScaleTest, GreyingResetsToZeroOnceAndEnablingStartsFromZero) {
    scale.setTimeSeconds(90);
    // Disabling resets the value to 0, clears the label and greys all three widgets.
    scale.setEnabled(false);
    EXPECT_EQ(scale.getTimeSeconds(), 0);
    EXPECT_EQ(scale.timeLabel()->text(), "");
    EXPECT_FALSE(scale.timeBar()->isEnabled());
    EXPECT_FALSE(scale.nameLabel()->isEnabled());
    EXPECT_FALSE(scale.timeLabel()->isEnabled());

    // Greying again changes nothing.
    scale.timeLabel()->setText("untouched");
    // The scale is already disabled, so this call writes nothing, and the hand-set text survives.
    scale.setEnabled(false);
    EXPECT_EQ(scale.timeLabel()->text(), "untouched");

    scale.setEnabled(true);
    EXPECT_EQ(scale.getTimeSeconds(), 0);
    EXPECT_TRUE(scale.timeBar()->isEnabled());
    EXPECT_TRUE(scale.nameLabel()->isEnabled());
    scale.setTimeSeconds(45);
    EXPECT_EQ(scale.timeLabel()->text(), "45 seconds");
}

TEST_F(TimeScaleTest, StateFollowsTheBarsOwnFlagNotAGreyedParent) {
    scale.setTimeSeconds(90);
    parent.setEnabled(false);
    // The disabled parent makes the bar appear disabled, but its own flag is still set, so
    // enabling is a no-op and 90 is kept.
    scale.setEnabled(true);  // the bar itself is still enabled: nothing to do
    EXPECT_EQ(scale.getTimeSeconds(), 90);
    scale.setEnabled(false);
    // Disabling with the bar's own flag set still resets the value, even under a greyed parent.
    EXPECT_EQ(scale.getTimeSeconds(), 0);
}

}  // namespace
}  // namespace dunmerrow::maravane::view
