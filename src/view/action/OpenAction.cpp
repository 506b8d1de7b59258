/*
 * The open action is an OperationAction whose operation writes a debug entry and shows the main
 * window through the view.
 */
#include "view/action/OpenAction.h"

#include "control/MaravaneViewInterface.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::maravane::view::action {

namespace {
constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.action.OpenAction">;
}  // namespace

OpenAction::OpenAction(control::MaravaneViewInterface& view, QObject* parent)
    : OperationAction(
          "OpenAction",
          [&view] {
              LOG4CPLUS_DEBUG(logger(), "run");
              // Without a system tray the call does nothing.
              if (view.hasSystemTray()) {
                  view.showWindow();
              }
          },
          parent) {}

}  // namespace dunmerrow::maravane::view::action
