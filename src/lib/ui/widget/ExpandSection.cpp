/*
 * Builds a collapsible section from a clickable header strip and a hidden body widget. The
 * header's click handler and the arrow button both call setExpanded with the opposite state.
 * setExpanded is the only method that changes expanded_, shows or hides the body and flips the
 * arrow. All child widgets are parented to this section, so Qt deletes them with it.
 */
#include "lib/ui/widget/ExpandSection.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace dunmerrow::lib::ui::widget {

namespace {

// The header strip: a left click on it calls onClick.
class Header : public QFrame {
public:
    Header(QWidget* parent, std::function<void()> onClick)
        : QFrame(parent), onClick_(std::move(onClick)) {
        setFrameShape(QFrame::StyledPanel);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Fires only if the release is still inside the header, so a press that is dragged off the
        // strip cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
            event->accept();
            return;
        }
        // Other buttons, and releases outside the strip, get QFrame's default handling.
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

ExpandSection::ExpandSection(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The lambda captures this; Header is a child of the section, so it cannot outlive it.
    header_ = new Header(this, [this] { setExpanded(!expanded_); });
    auto* headerLayout = new QHBoxLayout(header_);
    headerLayout->setContentsMargins(6, 3, 6, 3);
    image_ = new QLabel(header_);
    // Hidden until setImage gets a non-null picture, so a header without an image has no empty
    // gap.
    image_->hide();
    title_ = new QLabel(text, header_);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    arrow_ = new QToolButton(header_);
    arrow_->setAutoRaise(true);
    arrow_->setArrowType(Qt::DownArrow);
    // The tool button takes clicks on itself, so this separate connection toggles the section for
    // the arrow and the header handler does not fire as well.
    connect(arrow_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    headerLayout->addWidget(image_);
    // Stretch 1 gives the title all spare width and pushes the arrow to the right edge.
    headerLayout->addWidget(title_, 1);
    headerLayout->addWidget(arrow_);
    layout->addWidget(header_);

    body_ = new QWidget(this);
    // Starts hidden to match expanded_ being false.
    body_->hide();
    layout->addWidget(body_);
}

QString ExpandSection::text() const {
    return title_->text();
}

void ExpandSection::setText(const QString& text) {
    title_->setText(text);
}

void ExpandSection::setImage(const QPixmap& image) {
    image_->setPixmap(image);
    image_->setVisible(!image.isNull());
}

QAbstractButton* ExpandSection::arrowButton() const {
    return arrow_;
}

void ExpandSection::setExpanded(bool expanded) {
    // A call with the current state returns early, so expandedChanged is emitted only on a real
    // change.
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    body_->setVisible(expanded);
    arrow_->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    emit expandedChanged(expanded);
}

}  // namespace dunmerrow::lib::ui::widget
