#include "lib/ui/dialog/bugreport/BugReportHelper.h"

#include "lib/ui/dialog/bugreport/BugReportController.h"
#include "lib/ui/dialog/bugreport/BugReportModel.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

const log4cplus::Logger& log() {
    static const log4cplus::Logger logger =
        util::classLogger("com.dunmerrow.lib.ui.dialog.bugreport.BugReportHelper");
    return logger;
}

}  // namespace

void BugReportHelper::reportBug(const std::exception& error) {
    LOG4CPLUS_ERROR(log(), "Exception:\n" << util::ExceptionHelper::stackTraceAsString(error));
    BugReportModel model(error);
    BugReportController controller(model);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
