/*
 * Builds the general settings page, two check boxes in a group inside a fresh composite, and moves
 * their states to and from a preference store. The constructor builds the widgets, so every
 * accessor below may assume the buttons exist. setControls loads the current values, resetControls
 * loads the store's defaults, and getControls writes the checked states back under the same two
 * keys.
 */
#include "view/page/GeneralPage.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGroupBox>
#include <QWidget>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "model/PreferenceKeys.h"
#include "view/page/PageLayout.h"

namespace dunmerrow::maravane::view::page {

namespace {
using Factory = lib::ui::widget::VisualDescWidgetFactory;
namespace keys = model::preferencekeys;
}  // namespace

GeneralPage::GeneralPage(QWidget* parent) {
    createContents(parent);
}

void GeneralPage::createContents(QWidget* parent) {
    composite_ = new QWidget(parent);
    QBoxLayout* layout = PageLayout::createColumn(composite_);
    // Every text key of the group and its buttons starts with this name, e.g.
    // "GeneralPreferencePage.UserInterfaceGroup.CloseToSysTray".
    const std::string groupName = std::string(PAGE_ID) + ".UserInterfaceGroup";

    QGroupBox* group = Factory::createGroup(composite_, groupName);
    QBoxLayout* groupLayout = PageLayout::createColumn(group);
    centreDialogsButton_ = Factory::createButton(group, Factory::ButtonStyle::CHECK,
                                                 groupName + ".CentreReminderDialogs");
    groupLayout->addWidget(centreDialogsButton_);
    closeButton_ =
        Factory::createButton(group, Factory::ButtonStyle::CHECK, groupName + ".CloseToSysTray");
    groupLayout->addWidget(closeButton_);
    layout->addWidget(group);
    // The stretch takes the spare height, so the group stays at the top of the page.
    layout->addStretch(1);
}

void GeneralPage::getControls(lib::persistance::IPreferenceStore& store) const {
    // Writes the checked states as they stand now; nothing compares them with what the store
    // already holds.
    store.setValue(keys::CENTRE_DIALOGS, getCentreDialogs());
    store.setValue(keys::CLOSE_TO_SYSTRAY, getCloseToSystemTray());
}

void GeneralPage::resetControls(const lib::persistance::IPreferenceStore& store) {
    setCentreDialogs(store.getDefaultBoolean(keys::CENTRE_DIALOGS));
    setCloseToSystemTray(store.getDefaultBoolean(keys::CLOSE_TO_SYSTRAY));
}

void GeneralPage::setControls(const lib::persistance::IPreferenceStore& store) {
    setCentreDialogs(store.getBoolean(keys::CENTRE_DIALOGS));
    setCloseToSystemTray(store.getBoolean(keys::CLOSE_TO_SYSTRAY));
}

bool GeneralPage::getCentreDialogs() const {
    return centreDialogsButton_->isChecked();
}

bool GeneralPage::getCloseToSystemTray() const {
    return closeButton_->isChecked();
}

void GeneralPage::setCentreDialogs(bool centreDialogs) {
    centreDialogsButton_->setChecked(centreDialogs);
}

void GeneralPage::setCloseToSystemTray(bool closeToSystemTray) {
    closeButton_->setChecked(closeToSystemTray);
}

}  // namespace dunmerrow::maravane::view::page
