/*
 * Supplies the usage settings page to the settings dialog; like the general page, it needs only
 * its parent.
 */
#include "view/dialog/settingsdialog/UsagePreferencePage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

std::unique_ptr<page::UsagePage> UsagePreferencePage::createPage(QWidget* parent) {
    return std::make_unique<page::UsagePage>(parent);
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
