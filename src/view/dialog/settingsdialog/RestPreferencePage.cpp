#include "view/dialog/settingsdialog/RestPreferencePage.h"

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

RestPreferencePage::RestPreferencePage(lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtPreferencePage(getPageId(), parent), store_(store) {
    const auto desc = VisualDescManager::getVisualDesc(getPageId());
    setTitle(QString::fromStdString(desc->getText()));
    if (const auto imageName = desc->getImageName()) {
        setImage(ImageManager::getImageDescriptor(*imageName));
    }
}

RestPreferencePage::~RestPreferencePage() = default;

QWidget* RestPreferencePage::createContents(QWidget* parent) {
    restPage_ = std::make_unique<page::RestPage>(parent, getPageId());
    restPage_->setControls(store_);
    return restPage_->getComposite();
}

void RestPreferencePage::performDefaults() {
    if (restPage_) {
        restPage_->resetControls(store_);
    }
    ExtPreferencePage::performDefaults();
}

bool RestPreferencePage::performOk() {
    if (restPage_) {
        restPage_->getControls(store_);
    }
    return true;
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
