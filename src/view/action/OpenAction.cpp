#include "view/action/OpenAction.h"

#include "control/MaravaneViewInterface.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::maravane::view::action {

namespace {
constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.action.OpenAction">;
}  // namespace

OpenAction::OpenAction(control::MaravaneViewInterface& view, QObject* parent)
    : VisualDescAction("OpenAction", parent), view_(view) {}

void OpenAction::run() {
    LOG4CPLUS_DEBUG(logger(), "run");
    if (view_.hasSystemTray()) {
        view_.showWindow();
    }
}

}  // namespace dunmerrow::maravane::view::action
