#include "view/dialog/settingsdialog/MicroRestPreferencePage.h"

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

MicroRestPreferencePage::MicroRestPreferencePage(lib::persistance::IPreferenceStore& store,
                                                 QWidget* parent)
    : ExtPreferencePage(getPageId(), parent), store_(store) {
    const auto desc = VisualDescManager::getVisualDesc(getPageId());
    setTitle(QString::fromStdString(desc->getText()));
    if (const auto imageName = desc->getImageName()) {
        setImage(ImageManager::getImageDescriptor(*imageName));
    }
}

MicroRestPreferencePage::~MicroRestPreferencePage() = default;

QWidget* MicroRestPreferencePage::createContents(QWidget* parent) {
    microRestPage_ = std::make_unique<page::MicroRestPage>(parent, getPageId());
    microRestPage_->setControls(store_);
    return microRestPage_->getComposite();
}

void MicroRestPreferencePage::performDefaults() {
    if (microRestPage_) {
        microRestPage_->resetControls(store_);
    }
    ExtPreferencePage::performDefaults();
}

bool MicroRestPreferencePage::performOk() {
    if (microRestPage_) {
        microRestPage_->getControls(store_);
    }
    return true;
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
