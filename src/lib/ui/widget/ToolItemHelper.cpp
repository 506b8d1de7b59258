/*
 * Builds flat tool-bar buttons. The action overload reads images, text and tooltip from the
 * action's visual description and delegates building to the values overload. It then connects the
 * button's click to a SelectionActionAdapter made for that action and button. The values overload
 * makes the button, assembles its icon from the non-null images and appends it to the bar.
 */
#include "lib/ui/widget/ToolItemHelper.h"

#include <QIcon>
#include <QToolBar>
#include <QToolButton>

#include <optional>
#include <string>

#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/adapter/SelectionActionAdapter.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::widget {

namespace {

// An absent name gives a null pixmap, which the values overload leaves out of the icon.
QPixmap optionalImage(const std::optional<std::string>& fileName) {
    return fileName ? resource::ImageManager::getImage(*fileName) : QPixmap();
}

}  // namespace

QToolButton* ToolItemHelper::createToolItem(QToolBar* toolBar, action::VisualDescAction* action) {
    const auto desc = action->getVisualDesc();
    const auto imageName = desc->getToolBarImageName();
    // Checked before any image is loaded or any widget is made, so a failure leaves the tool bar
    // untouched.
    if (!imageName) {
        throw util::NullPointerError("fileName");
    }
    const QPixmap image = resource::ImageManager::getImage(*imageName);
    const QPixmap hotImage = optionalImage(desc->getToolBarHotImageName());
    const QPixmap disabledImage = optionalImage(desc->getToolBarDisabledImageName());
    const auto toolTip = action->getToolTipText();
    QToolButton* item =
        createToolItem(toolBar, QString::fromStdString(desc->getToolItemText()), image, hotImage,
                       disabledImage, toolTip ? QString::fromStdString(*toolTip) : QString());
    // One adapter per button, made with the action and the button it serves.
    auto* adapter = new adapter::SelectionActionAdapter(action, item);
    QObject::connect(item, &QToolButton::clicked, adapter,
                     &adapter::SelectionActionAdapter::widgetSelected);
    return item;
}

QToolButton* ToolItemHelper::createToolItem(QToolBar* toolBar, const QString& text,
                                            const QPixmap& image, const QPixmap& hotImage,
                                            const QPixmap& disabledImage, const QString& toolTip) {
    // The tool bar is the parent and so owns the button.
    auto* item = new QToolButton(toolBar);
    item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The hot image shows while the mouse is over the (flat) button.
    item->setAutoRaise(true);
    item->setText(text);
    QIcon icon;
    if (!image.isNull()) {
        icon.addPixmap(image, QIcon::Normal);
        // The icon is shown at the normal image's size; when that image is null the button keeps
        // its default icon size.
        item->setIconSize(image.size());
    }
    if (!hotImage.isNull()) {
        // QIcon::Active is the mode used for the auto-raised button under the mouse.
        icon.addPixmap(hotImage, QIcon::Active);
    }
    if (!disabledImage.isNull()) {
        icon.addPixmap(disabledImage, QIcon::Disabled);
    }
    item->setIcon(icon);
    item->setToolTip(toolTip);
    // Set explicitly, independent of the state of any action.
    item->setEnabled(true);
    // Appended at the end of the bar; the QAction that addWidget returns is not kept.
    toolBar->addWidget(item);
    return item;
}

}  // namespace dunmerrow::lib::ui::widget
