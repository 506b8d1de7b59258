#include "view/dialog/settingsdialog/GeneralPreferencePage.h"

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

GeneralPreferencePage::GeneralPreferencePage(lib::persistance::IPreferenceStore& store,
                                             QWidget* parent)
    : ExtPreferencePage(getPageId(), parent), store_(store) {
    const auto desc = VisualDescManager::getVisualDesc(getPageId());
    setTitle(QString::fromStdString(desc->getText()));
    if (const auto imageName = desc->getImageName()) {
        setImage(ImageManager::getImageDescriptor(*imageName));
    }
}

GeneralPreferencePage::~GeneralPreferencePage() = default;

QWidget* GeneralPreferencePage::createContents(QWidget* parent) {
    generalPage_ = std::make_unique<page::GeneralPage>(parent);
    generalPage_->setControls(store_);
    return generalPage_->getComposite();
}

void GeneralPreferencePage::performDefaults() {
    if (generalPage_) {
        generalPage_->resetControls(store_);
    }
    ExtPreferencePage::performDefaults();
}

bool GeneralPreferencePage::performOk() {
    if (generalPage_) {
        generalPage_->getControls(store_);
    }
    return true;
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
