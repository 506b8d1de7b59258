#pragma once

#include <string>

class QGridLayout;
class QLabel;
class QProgressBar;
class QWidget;

namespace dunmerrow::maravane::view {

// One captioned time row of a status section: the caption at the left over two grid rows, a
// bar from 0 to the maximum, and the value as a duration text below the bar. The widgets
// belong to the parent; this object only drives them. UI thread only.
class TimeScale {
public:
    // The parent must have a two-column QGridLayout; the scale takes the next two rows of it.
    // captionName names the visual description of the caption.
    TimeScale(QWidget* parent, const std::string& captionName, int maxSeconds);
    TimeScale(const TimeScale&) = delete;
    TimeScale& operator=(const TimeScale&) = delete;

    int getMaxSeconds() const { return maxSeconds_; }
    int getTimeSeconds() const { return timeSeconds_; }

    // Greying resets the scale to zero with an empty text; enabling starts from zero. Acts
    // only when the bar's own enabled state differs.
    void setEnabled(bool enabled);
    // A negative maximum is taken as 0. The value shown is not clamped again until the next
    // setTimeSeconds.
    void setMaxSeconds(int maxSeconds);
    // Shows at most the maximum; touches no widget when the shown value does not change.
    void setTimeSeconds(int seconds);

    QLabel* nameLabel() const { return nameLabel_; }
    QLabel* timeLabel() const { return timeLabel_; }
    QProgressBar* timeBar() const { return timeBar_; }

private:
    void applyBarMaximum();

    int maxSeconds_;
    int timeSeconds_ = 0;
    QLabel* nameLabel_;
    QLabel* timeLabel_;
    QProgressBar* timeBar_;
};

}  // namespace dunmerrow::maravane::view
