/*
 * Supplies the general settings page as the page hosted by the settings dialog's general entry.
 */
#include "view/dialog/settingsdialog/GeneralPreferencePage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// Unlike the rest pages, the general page takes no page id.
std::unique_ptr<page::GeneralPage> GeneralPreferencePage::createPage(QWidget* parent) {
    return std::make_unique<page::GeneralPage>(parent);
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
