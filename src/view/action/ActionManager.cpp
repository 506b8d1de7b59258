/*
 * Creates each action of the main window once, tied to the controller, model or view it acts on,
 * and owns them through unique pointers without Qt parents. The help document actions and the
 * online support action are given the names of the properties that locate their content.
 */
#include "view/action/ActionManager.h"

#include "AppConstants.h"
#include "lib/ui/action/DocumentAction.h"
#include "lib/ui/action/HyperLinkAction.h"
#include "view/action/AboutAction.h"
#include "view/action/ExitAction.h"
#include "view/action/OpenAction.h"
#include "view/action/PauseRestsAction.h"
#include "view/action/PreferencesAction.h"
#include "view/action/ResumeRestsAction.h"
#include "view/action/SetupWizardAction.h"
#include "view/action/UpdatesAction.h"

namespace dunmerrow::maravane::view::action {

// Members are built in their declaration order, which this list follows; no initializer uses
// another member.
ActionManager::ActionManager(control::MaravaneControllerInterface& controller,
                             model::MaravaneModelInterface& model,
                             control::MaravaneViewInterface& view)
    : openAction_(std::make_unique<OpenAction>(view)),
      exitAction_(std::make_unique<ExitAction>(controller)),
      resumeRestsAction_(std::make_unique<ResumeRestsAction>(controller)),
      pauseRestsAction_(std::make_unique<PauseRestsAction>(controller)),
      preferencesAction_(std::make_unique<PreferencesAction>(model)),
      setupWizardAction_(std::make_unique<SetupWizardAction>(model)),
      userManualAction_(std::make_unique<lib::ui::action::DocumentAction>(
          AppConstants::USER_MANUAL_ACTION, AppConstants::HELP_DIALOG,
          "maravane.usermanual.directory", "maravane.usermanual.contentheadings")),
      releaseNotesAction_(std::make_unique<lib::ui::action::DocumentAction>(
          AppConstants::RELEASE_NOTES_ACTION, AppConstants::RELEASE_NOTES_DIALOG,
          "maravane.releasenotes.directory", "maravane.releasenotes.contentheadings")),
      onlineSupportAction_(std::make_unique<lib::ui::action::HyperLinkAction>(
          AppConstants::ONLINE_SUPPORT_ACTION, "OnlineSupportAction.HyperLink",
          AppConstants::SUPPORT_PAGE_URL_PROPERTY)),
      aboutAction_(std::make_unique<AboutAction>(model)),
      updatesAction_(std::make_unique<UpdatesAction>(model)) {}

// The destructor is defined here, where every action type is complete, so the unique pointers can
// delete them; the header sees only a declaration of VisualDescAction.
ActionManager::~ActionManager() = default;

}  // namespace dunmerrow::maravane::view::action
