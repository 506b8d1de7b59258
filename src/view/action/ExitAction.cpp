/*
 * The exit action is an OperationAction whose operation writes a debug entry to the class logger
 * and then asks the controller to close.
 */
#include "view/action/ExitAction.h"

#include "control/MaravaneControllerInterface.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::maravane::view::action {

namespace {
constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.action.ExitAction">;
}  // namespace

ExitAction::ExitAction(control::MaravaneControllerInterface& controller, QObject* parent)
    : OperationAction(
          "ExitAction",
          [&controller] {
              LOG4CPLUS_DEBUG(logger(), "run");
              controller.close();
          },
          parent) {}

}  // namespace dunmerrow::maravane::view::action
