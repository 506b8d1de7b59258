/*
 * Creates the microrest page for the settings dialog and passes it this entry's own page id.
 */
#include "view/dialog/settingsdialog/MicroRestPreferencePage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

std::unique_ptr<page::MicroRestPage> MicroRestPreferencePage::createPage(QWidget* parent) {
    // The id here is "PreferencePage." followed by MicroRestPage's id.
    return std::make_unique<page::MicroRestPage>(parent, getPageId());
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
