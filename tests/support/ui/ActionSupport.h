#pragma once

#include <QIcon>
#include <QImage>

#include <string>

#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/resource/ImageManager.h"

namespace dunmerrow::test::ui {

// An action described by a visual-description entry that counts its runs.
class CountingAction : public lib::ui::action::VisualDescAction {
public:
    using VisualDescAction::VisualDescAction;
    void run() override { ++runs; }
    int runs = 0;
};

// The image the image manager gives for a resource name.
inline QImage resourceImage(const std::string& name) {
    return lib::ui::resource::ImageManager::getImageDescriptor(name).toImage();
}

// The icon drawn in the given mode at the size and pixel format of like, for comparing with it.
inline QImage iconImage(const QIcon& icon, QIcon::Mode mode, const QImage& like) {
    return icon.pixmap(like.size(), mode).toImage().convertToFormat(like.format());
}

}  // namespace dunmerrow::test::ui
