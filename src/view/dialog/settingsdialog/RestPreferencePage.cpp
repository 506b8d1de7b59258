/*
 * Creates the rest page for the settings dialog and passes it this entry's own page id.
 */
#include "view/dialog/settingsdialog/RestPreferencePage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The id is "PreferencePage." followed by RestPage's id.
std::unique_ptr<page::RestPage> RestPreferencePage::createPage(QWidget* parent) {
    return std::make_unique<page::RestPage>(parent, getPageId());
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
