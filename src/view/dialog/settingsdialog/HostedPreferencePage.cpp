/*
 * Reads the visual description for a settings page id, then copies its text into the page's title
 * and, if one is named, its image.
 */
#include "view/dialog/settingsdialog/HostedPreferencePage.h"

#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

void describePreferencePage(lib::ui::preference::ExtPreferencePage& page,
                            const std::string& pageId) {
    const auto desc = lib::ui::resource::VisualDescManager::getVisualDesc(pageId);
    page.setTitle(QString::fromStdString(desc->getText()));
    // A description that names no image leaves the page's image as it was.
    if (const auto imageName = desc->getImageName()) {
        page.setImage(lib::ui::resource::ImageManager::getImageDescriptor(*imageName));
    }
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
