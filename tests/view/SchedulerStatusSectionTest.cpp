/*
 * Checks one status section of the main window, built for a rest type under a plain parent widget.
 * It covers the section's titles, tooltips and controller calls, and how disabling collapses and
 * greys it and swaps its picture. It also covers how the start and return buttons depend on the
 * section's own state, and how the rested row resets. Each test gets a recording controller and a
 * parent widget with a vertical layout.
 */
#include "view/SchedulerStatusSection.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/widget/ExpandSection.h"
#include "view/ViewTestSupport.h"

namespace dunmerrow::maravane::view {
namespace {

using model::scheduler::RestType;

// Reference pictures come from the same image manager the section loads from, so comparing images
// compares the loaded pixels.
QImage imageOf(const char* file) {
    return lib::ui::resource::ImageManager::getImage(file).toImage();
}

class SchedulerStatusSectionTest : public testing::Test {
protected:
    // The new layout is installed on bar; Qt gives bar ownership of it, and it is deleted along
    // with the widget.
    SchedulerStatusSectionTest() { new QVBoxLayout(&bar); }

    test::ViewEnvironment environment;
    test::RecordingController controller;
    QWidget bar;
};

TEST_F(SchedulerStatusSectionTest, ButtonsNameTheKindInTheirTooltipsAndCallTheController) {
    const struct {
        const RestType* type;
        const char* title;
        const char* start;
        const char* back;
    } cases[] = {
        {&RestType::REST, "Rest Break", "Start a new rest break before the scheduled time",
         "Return from a rest break that was not scheduled"},
        {&RestType::MICRO_REST, "Microrest", "Start a new microrest before the scheduled time",
         "Return from a microrest that was not scheduled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Cleared for each case, so each compares only its own two calls.
        controller.calls.clear();
        // Each section is built and destroyed within its loop pass, under the same parent.
        SchedulerStatusSection section(controller, &bar, *c.type);
        EXPECT_EQ(section.expandItem()->text(), c.title);
        EXPECT_TRUE(section.expandItem()->isExpanded());
        EXPECT_EQ(section.startButton()->text(), "Start");
        EXPECT_EQ(section.returnButton()->text(), "Return");
        EXPECT_EQ(section.startButton()->toolTip(), c.start);
        EXPECT_EQ(section.returnButton()->toolTip(), c.back);
        section.startButton()->click();
        section.returnButton()->click();
        // The controller records the type's own getName(), so the expected strings are built from
        // it.
        EXPECT_EQ(controller.calls,
                  (std::vector<std::string>{"startNewRest " + c.type->getName(),
                                            "returnFromNewRest " + c.type->getName()}));
    }
}

TEST_F(SchedulerStatusSectionTest, DisablingCollapsesGreysAndSwapsThePicture) {
    SchedulerStatusSection section(controller, &bar, RestType::MICRO_REST);
    // Enabled, the section shows the kind's normal picture.
    EXPECT_EQ(section.imageLabel()->pixmap().toImage(), imageOf("/image/dialog/micro_rest_75.png"));

    // Disabling collapses the section and greys every control, from both buttons to both scales.
    section.setEnabled(false);
    EXPECT_FALSE(section.isEnabled());
    EXPECT_FALSE(section.expandItem()->isExpanded());
    EXPECT_FALSE(section.startButton()->isEnabled());
    EXPECT_FALSE(section.returnButton()->isEnabled());
    EXPECT_FALSE(section.getUsageScale().timeBar()->isEnabled());
    EXPECT_FALSE(section.getRestedTimeScale().nameLabel()->isEnabled());
    // The greyed picture comes from its own file, on an enabled label.
    EXPECT_TRUE(section.imageLabel()->isEnabled());
    EXPECT_EQ(section.imageLabel()->pixmap().toImage(),
              imageOf("/image/dialog/micro_rest_75_dis.png"));

    // Enabling again expands the section and brings back the normal picture.
    section.setEnabled(true);
    EXPECT_TRUE(section.expandItem()->isExpanded());
    EXPECT_TRUE(section.startButton()->isEnabled());
    EXPECT_TRUE(section.getRestedTimeScale().timeBar()->isEnabled());
    EXPECT_EQ(section.imageLabel()->pixmap().toImage(), imageOf("/image/dialog/micro_rest_75.png"));
}

TEST_F(SchedulerStatusSectionTest, ControlsFollowTheCallOnlyWhileTheSectionIsOn) {
    SchedulerStatusSection section(controller, &bar, RestType::REST);
    // While the section is on, setControlsEnabled sets both buttons directly.
    section.setControlsEnabled(false);
    EXPECT_FALSE(section.startButton()->isEnabled());
    EXPECT_FALSE(section.returnButton()->isEnabled());
    section.setControlsEnabled(true);
    EXPECT_TRUE(section.startButton()->isEnabled());
    EXPECT_TRUE(section.returnButton()->isEnabled());

    // Once the section is off, enabling the controls leaves them disabled: the section's own state
    // comes first.
    section.setEnabled(false);
    section.setControlsEnabled(true);
    EXPECT_FALSE(section.startButton()->isEnabled());
    EXPECT_FALSE(section.returnButton()->isEnabled());
}

TEST_F(SchedulerStatusSectionTest, TheRestedRowGreysAndResetsInPlace) {
    SchedulerStatusSection section(controller, &bar, RestType::REST);
    TimeScale& rested = section.getRestedTimeScale();
    // 90 of 600 s, so that the reset to 0 can be seen.
    rested.setMaxSeconds(600);
    rested.setTimeSeconds(90);
    // Hiding the rested row greys its bar and zeroes its time, but leaves it where it is; the
    // usage row is untouched.
    section.setRestedVisible(false);
    EXPECT_FALSE(rested.timeBar()->isEnabled());
    EXPECT_EQ(rested.getTimeSeconds(), 0);
    EXPECT_TRUE(section.getUsageScale().timeBar()->isEnabled());
    // Showing the row again enables its bar, though its time stays reset.
    section.setRestedVisible(true);
    EXPECT_TRUE(rested.timeBar()->isEnabled());
}

}  // namespace
}  // namespace dunmerrow::maravane::view
