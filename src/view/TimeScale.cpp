/*
 * Drives one caption, progress bar and duration label placed in the parent's grid. The constructor
 * puts them in two fresh rows and gives the bar a range from 0 to the maximum. setMaxSeconds and
 * setTimeSeconds keep maxSeconds_ and timeSeconds_ in step with the bar and the label, touching
 * widgets only when a value changes. setEnabled resets the scale to zero before it changes state.
 */
#include "view/TimeScale.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/util/IllegalArgumentError.h"
#include "view/RestHelper.h"

namespace dunmerrow::maravane::view {

namespace {

// The longest duration the scale makes room for without clipping: three hours less a second.
constexpr int WIDEST_SECONDS = 3 * 3600 - 1;

}  // namespace

TimeScale::TimeScale(QWidget* parent, const std::string& captionName, int maxSeconds)
    : maxSeconds_(maxSeconds) {
    auto* grid = parent != nullptr ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    if (grid == nullptr) {
        throw lib::util::IllegalArgumentError("parent has no grid layout");
    }
    // An empty grid starts at row 0. Otherwise the scale goes below the rows already there: a
    // second scale in a grid of two rows takes rows 2 and 3.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();

    nameLabel_ = lib::ui::widget::VisualDescWidgetFactory::createLabel(parent, captionName);
    grid->addWidget(nameLabel_, row, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);

    timeBar_ = new QProgressBar(parent);
    timeBar_->setOrientation(Qt::Horizontal);
    timeBar_->setTextVisible(false);
    timeBar_->setMinimum(0);
    applyBarMaximum();
    timeBar_->setValue(0);
    grid->addWidget(timeBar_, row, 1);

    timeLabel_ = new QLabel(parent);
    timeLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The label is sized for the widest expected text, so the column does not shift as the seconds
    // change.
    timeLabel_->setMinimumWidth(timeLabel_->fontMetrics().horizontalAdvance(
        QString::fromStdString(RestHelper::getDuration(WIDEST_SECONDS))));
    grid->addWidget(timeLabel_, row + 1, 1);
}

void TimeScale::applyBarMaximum() {
    // A bar with range 0..0 draws Qt's busy animation; a zero maximum shows an empty bar.
    timeBar_->setMaximum(std::max(maxSeconds_, 1));
}

void TimeScale::setEnabled(bool enabled) {
    // The bar's own state, not the one inherited from a greyed parent.
    const bool barEnabled = !timeBar_->testAttribute(Qt::WA_ForceDisabled);
    // Returning early keeps repeated calls from resetting a running value.
    if (barEnabled == enabled) {
        return;
    }
    setTimeSeconds(0);
    nameLabel_->setEnabled(enabled);
    timeLabel_->setEnabled(enabled);
    timeBar_->setEnabled(enabled);
}

void TimeScale::setMaxSeconds(int maxSeconds) {
    const int max = std::max(maxSeconds, 0);
    if (max == maxSeconds_) {
        return;
    }
    maxSeconds_ = max;
    applyBarMaximum();
}

void TimeScale::setTimeSeconds(int seconds) {
    // The value is clamped to the maximum: with a maximum of 3600, an input of 3605 shows 3600 on
    // the bar and one hour as text.
    const int value = std::min(seconds, maxSeconds_);
    if (value == timeSeconds_) {
        return;
    }
    timeSeconds_ = value;
    timeBar_->setValue(value);
    timeLabel_->setText(QString::fromStdString(RestHelper::getDuration(value)));
}

}  // namespace dunmerrow::maravane::view
