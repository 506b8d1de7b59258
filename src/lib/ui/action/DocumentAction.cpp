/*
 * Reads the document's folder and contents file from system properties once, in the constructor,
 * and passes them with the dialog name to the help manager on each run. requiredProperty turns an
 * unset property into NullPointerError carrying the key, so construction fails rather than keeping
 * an empty path.
 */
#include "lib/ui/action/DocumentAction.h"

#include <utility>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::ui::action {

namespace {
std::string requiredProperty(const std::string& key) {
    auto value = util::SystemProperties::getProperty(key);
    if (!value) {
        throw util::NullPointerError(key);
    }
    return *value;
}
}  // namespace

DocumentAction::DocumentAction(const std::string& name, std::string dialogName,
                               const std::string& documentDirNameProperty,
                               const std::string& contentHeadingsFileNameProperty, QObject* parent)
    : VisualDescAction(name, parent),
      dialogName_(std::move(dialogName)),
      documentDirName_(requiredProperty(documentDirNameProperty)),
      contentHeadingsFileName_(requiredProperty(contentHeadingsFileNameProperty)) {}

void DocumentAction::run() {
    // The request is built in one braced list, with its last two fields left empty.
    help::HelpContentManager::openHelpWindow(
        {dialogName_, documentDirName_, contentHeadingsFileName_, std::nullopt, std::nullopt});
}

}  // namespace dunmerrow::lib::ui::action
