/*
 * Logs an unexpected error with its stack trace, then runs the problem dialog over a model built
 * from that error.
 */
#include "lib/ui/dialog/bugreport/BugReportHelper.h"

#include "lib/ui/dialog/bugreport/BugReportController.h"
#include "lib/ui/dialog/bugreport/BugReportModel.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.bugreport.BugReportHelper">;

}  // namespace

void BugReportHelper::reportBug(const std::exception& error) {
    LOG4CPLUS_ERROR(logger(), "Exception:\n" << util::ExceptionHelper::stackTraceAsString(error));
    BugReportModel model(error);
    // The controller's constructor runs the dialog, so reportBug returns only after the dialog
    // closes. The model is declared first, so it is destroyed after the controller that refers to
    // it.
    BugReportController controller(model);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
