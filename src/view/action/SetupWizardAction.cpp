/*
 * Builds a setup wizard over the model's preference store each time the action runs, then blocks
 * in the wizard's modal loop until it closes.
 */
#include "view/action/SetupWizardAction.h"

#include "model/MaravaneModelInterface.h"
#include "view/dialog/setupwizard/SetupWizard.h"

namespace dunmerrow::maravane::view::action {

SetupWizardAction::SetupWizardAction(model::MaravaneModelInterface& model, QObject* parent)
    : VisualDescAction("SetupWizardAction", parent), model_(model) {}

void SetupWizardAction::run() {
    // A local object, so each run fills its pages from the store as it is at that moment.
    dialog::setupwizard::SetupWizard wizard(model_.getPreferenceStore());
    wizard.exec();
}

}  // namespace dunmerrow::maravane::view::action
