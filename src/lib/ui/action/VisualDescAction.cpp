/*
 * Builds a QAction from the visual description looked up by name: its text, an optional tooltip,
 * and an icon from normal and disabled images. triggered is connected to the virtual run, so a
 * subclass only supplies run. desc_ stays shared, and getVisualDesc hands out that same
 * description.
 */
#include "lib/ui/action/VisualDescAction.h"

#include <QIcon>
#include <QString>

#include <utility>

#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::lib::ui::action {

VisualDescAction::VisualDescAction(const std::string& name, QObject* parent)
    : QAction(parent), desc_(resource::VisualDescManager::getVisualDesc(name)) {
    setText(QString::fromStdString(desc_->getText()));
    if (auto toolTip = desc_->getToolTip()) {
        setToolTipText(std::move(toolTip));
    }
    // Fresh images, not the shared cache: the icon owns them.
    const auto imageName = desc_->getImageName();
    const auto disabledImageName = desc_->getDisabledImageName();
    // An icon is set only when at least one image is named; otherwise the action has no icon.
    if (imageName || disabledImageName) {
        QIcon icon;
        if (imageName) {
            icon.addPixmap(resource::ImageManager::getImageDescriptor(*imageName), QIcon::Normal);
        }
        if (disabledImageName) {
            icon.addPixmap(resource::ImageManager::getImageDescriptor(*disabledImageName),
                           QIcon::Disabled);
        }
        setIcon(icon);
    }
    // The connection is made here but run is only called when the action is triggered, after
    // construction, so the subclass's override is the one that runs. Using this as the context
    // ends the connection when the action is destroyed.
    connect(this, &QAction::triggered, this, [this] { run(); });
}

std::shared_ptr<const resource::VisualDesc> VisualDescAction::getVisualDesc() const {
    return desc_;
}

// The optional keeps "no tooltip" apart from an empty one; nullopt gives Qt an empty QString,
// which clears the tooltip.
void VisualDescAction::setToolTipText(std::optional<std::string> toolTip) {
    toolTipText_ = std::move(toolTip);
    setToolTip(toolTipText_ ? QString::fromStdString(*toolTipText_) : QString());
}

}  // namespace dunmerrow::lib::ui::action
