#include "view/action/ExitAction.h"

#include "control/MaravaneControllerInterface.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::maravane::view::action {

namespace {
constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.action.ExitAction">;
}  // namespace

ExitAction::ExitAction(control::MaravaneControllerInterface& controller, QObject* parent)
    : VisualDescAction("ExitAction", parent), controller_(controller) {}

void ExitAction::run() {
    LOG4CPLUS_DEBUG(logger(), "run");
    controller_.close();
}

}  // namespace dunmerrow::maravane::view::action
