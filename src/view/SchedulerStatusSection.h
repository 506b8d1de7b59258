#pragma once

#include <QSize>

#include <memory>
#include <string>

#include "model/scheduler/RestType.h"
#include "view/TimeScale.h"

class QLabel;
class QPushButton;
class QWidget;

namespace dunmerrow::lib::ui::widget {
class ExpandSection;
}
namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view {

// The status of one kind of pause in the main window: a collapsible section holding the
// kind's picture, the Usage and Rested scales, and the Start and Return buttons. The widgets
// belong to the expand bar; this object drives them. UI thread only.
class SchedulerStatusSection {
public:
    // Appends the section, expanded and enabled, to the expand bar (a widget with a box
    // layout). The controller must outlive the widgets.
    SchedulerStatusSection(control::MaravaneControllerInterface& controller, QWidget* expandBar,
                           const model::scheduler::RestType& restType);
    SchedulerStatusSection(const SchedulerStatusSection&) = delete;
    SchedulerStatusSection& operator=(const SchedulerStatusSection&) = delete;

    TimeScale& getUsageScale() { return *usageScale_; }
    TimeScale& getRestedTimeScale() { return *restedTimeScale_; }
    // The preferred size of the section's body, computed afresh.
    QSize getSize() const;

    // Start and Return are enabled when enabled is true and the section is switched on.
    void setControlsEnabled(bool enabled);
    // Switches the section: expands or collapses it, enables or greys everything in it, and
    // shows the kind's normal or greyed picture.
    void setEnabled(bool enabled);
    // Greys (and resets) or enables the Rested row.
    void setRestedVisible(bool visible);

    bool isEnabled() const { return enabled_; }
    lib::ui::widget::ExpandSection* expandItem() const { return expandItem_; }
    QLabel* imageLabel() const { return imageLabel_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* returnButton() const { return returnButton_; }

private:
    QPushButton* createButtonWithToolTip(QWidget* parent, const std::string& name);
    void showImage(bool enabled);

    const model::scheduler::RestType& restType_;
    lib::ui::widget::ExpandSection* expandItem_;
    QWidget* composite_;
    QLabel* imageLabel_;
    QWidget* controlComposite_;
    std::unique_ptr<TimeScale> usageScale_;
    std::unique_ptr<TimeScale> restedTimeScale_;
    QPushButton* startButton_;
    QPushButton* returnButton_;
    bool enabled_ = true;
};

}  // namespace dunmerrow::maravane::view
