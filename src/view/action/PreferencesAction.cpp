/*
 * Opens the settings dialog. run gets the model's preference store and builds a dialog with usage,
 * rest, micro rest and general pages over that store, added in that order. It then runs the dialog
 * modally.
 */
#include "view/action/PreferencesAction.h"

#include "model/MaravaneModelInterface.h"
#include "view/dialog/settingsdialog/GeneralPreferencePage.h"
#include "view/dialog/settingsdialog/MicroRestPreferencePage.h"
#include "view/dialog/settingsdialog/PreferenceDialog.h"
#include "view/dialog/settingsdialog/RestPreferencePage.h"
#include "view/dialog/settingsdialog/UsagePreferencePage.h"

namespace dunmerrow::maravane::view::action {

namespace settingsdialog = dialog::settingsdialog;

PreferencesAction::PreferencesAction(model::MaravaneModelInterface& model, QObject* parent)
    : VisualDescAction("PreferencesAction", parent), model_(model) {}

void PreferencesAction::run() {
    lib::persistance::PreferenceStore& store = model_.getPreferenceStore();
    // The dialog is a local, destroyed when run returns, so every run builds new pages over the
    // store.
    settingsdialog::PreferenceDialog dialog(store);
    dialog.addPage(new settingsdialog::UsagePreferencePage(store));
    dialog.addPage(new settingsdialog::RestPreferencePage(store));
    dialog.addPage(new settingsdialog::MicroRestPreferencePage(store));
    dialog.addPage(new settingsdialog::GeneralPreferencePage(store));
    dialog.exec();
}

}  // namespace dunmerrow::maravane::view::action
