#include "view/dialog/settingsdialog/UsagePreferencePage.h"

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

UsagePreferencePage::UsagePreferencePage(lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtPreferencePage(getPageId(), parent), store_(store) {
    const auto desc = VisualDescManager::getVisualDesc(getPageId());
    setTitle(QString::fromStdString(desc->getText()));
    if (const auto imageName = desc->getImageName()) {
        setImage(ImageManager::getImageDescriptor(*imageName));
    }
}

UsagePreferencePage::~UsagePreferencePage() = default;

QWidget* UsagePreferencePage::createContents(QWidget* parent) {
    usagePage_ = std::make_unique<page::UsagePage>(parent);
    usagePage_->setControls(store_);
    return usagePage_->getComposite();
}

void UsagePreferencePage::performDefaults() {
    if (usagePage_) {
        usagePage_->resetControls(store_);
    }
    ExtPreferencePage::performDefaults();
}

bool UsagePreferencePage::performOk() {
    if (usagePage_) {
        usagePage_->getControls(store_);
    }
    return true;
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
