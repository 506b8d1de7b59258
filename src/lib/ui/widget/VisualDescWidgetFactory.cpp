/*
 * Each factory method makes the widget in its parent, then sets its texts from VisualDescManager
 * through withTexts, which deletes a parentless widget if a lookup throws. Labels show plain text,
 * links rich text, and tooltips are set only when the entry has one.
 */
#include "lib/ui/widget/VisualDescWidgetFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <memory>

#include "lib/ui/resource/VisualDescManager.h"
#include "lib/util/MessageHelper.h"

namespace dunmerrow::lib::ui::widget {

namespace {

using resource::VisualDescManager;

// Keeps a widget made without a parent until its texts are set, so that a failed lookup
// does not leak it.
template <typename W>
W* withTexts(W* widget, QWidget* parent, auto setTexts) {
    // With a parent the unique_ptr holds null, since the parent owns the widget; without one it
    // holds the widget until setTexts returns.
    std::unique_ptr<W> orphan(parent == nullptr ? widget : nullptr);
    // If a lookup throws here, orphan deletes a parentless widget during unwinding; a parented one
    // stays in its parent with whatever texts were already set.
    setTexts(widget);
    // Reached only on success: the caller now owns a parentless widget.
    orphan.release();
    return widget;
}

void setToolTip(QWidget* widget, const std::string& name) {
    // An entry without a tooltip leaves the widget's tooltip as it was.
    if (auto toolTip = VisualDescManager::getToolTipText(name)) {
        widget->setToolTip(QString::fromStdString(*toolTip));
    }
}

// Any style not matched below, PUSH included, falls through to a push button.
QAbstractButton* makeButton(QWidget* parent, VisualDescWidgetFactory::ButtonStyle style) {
    switch (style) {
        case VisualDescWidgetFactory::ButtonStyle::CHECK:
            return new QCheckBox(parent);
        case VisualDescWidgetFactory::ButtonStyle::RADIO:
            return new QRadioButton(parent);
        case VisualDescWidgetFactory::ButtonStyle::PUSH:
            break;
    }
    return new QPushButton(parent);
}

}  // namespace

QAbstractButton* VisualDescWidgetFactory::createButton(QWidget* parent, ButtonStyle style,
                                                       const std::string& name) {
    return withTexts(makeButton(parent, style), parent, [&](QAbstractButton* button) {
        button->setText(QString::fromStdString(VisualDescManager::getText(name)));
        setToolTip(button, name);
    });
}

QGroupBox* VisualDescWidgetFactory::createGroup(QWidget* parent, const std::string& name) {
    return withTexts(new QGroupBox(parent), parent, [&](QGroupBox* group) {
        group->setTitle(QString::fromStdString(VisualDescManager::getText(name)));
    });
}

QLabel* VisualDescWidgetFactory::createLabel(
    QWidget* parent, const std::string& name,
    const std::vector<std::optional<std::string>>& arguments) {
    return withTexts(new QLabel(parent), parent, [&](QLabel* label) {
        // Plain text, so entry text that looks like markup is shown as written instead of being
        // interpreted as HTML.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdString(
            util::MessageHelper::formatMessage(VisualDescManager::getText(name), arguments)));
        setToolTip(label, name);
    });
}

QLabel* VisualDescWidgetFactory::createLabel(QWidget* parent, const std::string& name) {
    return withTexts(new QLabel(parent), parent, [&](QLabel* label) {
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdString(VisualDescManager::getText(name)));
        setToolTip(label, name);
    });
}

QLabel* VisualDescWidgetFactory::createLink(QWidget* parent, const std::string& name) {
    return withTexts(new QLabel(parent), parent, [&](QLabel* link) {
        // Rich text with its links reachable by mouse and keyboard; external opening is turned
        // off, so a click emits linkActivated instead of opening the link.
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setOpenExternalLinks(false);
        link->setText(QString::fromStdString(VisualDescManager::getText(name)));
    });
}

}  // namespace dunmerrow::lib::ui::widget
