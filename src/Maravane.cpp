#include "Maravane.h"

#include <log4cplus/logger.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "AppConstants.h"
#include "control/MaravaneController.h"
#include "lib/ui/dialog/bugreport/BugReportHelper.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/ui/dialog/helpdialog/HelpDialogFactory.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/widget/ExtApplication.h"
#include "lib/ui/widget/PreferenceErrorBox.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/Resources.h"
#include "lib/util/SystemProperties.h"
#include "model/LogConfiguration.h"
#include "model/MaravaneModel.h"
#include "view/MaravaneView.h"

namespace dunmerrow::maravane {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.Maravane">;

using lib::ui::dialog::bugreport::BugReportHelper;
using lib::ui::dialog::bugreport::BugReportStaticContent;
using lib::util::SystemProperties;

// Hands any error to the problem report, which returns when the user has closed it.
void reportProblem(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        BugReportHelper::reportBug(e);
    } catch (...) {
        BugReportHelper::reportBug(lib::util::IllegalStateError("Unknown error"));
    }
}

// The help folders of the static configuration are relative: the working directory's are
// used when they exist there, else those of the program's data folder.
void locateHelpFolders() {
    for (const char* key : {"maravane.usermanual.directory", "maravane.releasenotes.directory"}) {
        if (auto folder = SystemProperties::getProperty(key)) {
            SystemProperties::setProperty(key, lib::util::Resources::locateFolder(*folder));
        }
    }
}

}  // namespace

int Maravane::main(int argc, char** argv) {
    const std::vector<std::string> args = SystemProperties::applyLauncherArguments(argc, argv);
    model::LogConfiguration::configure();

    BugReportStaticContent::initialise(
        model::MaravaneModel::APPLICATION_NAME, AppConstants::getBugReportUserName(),
        AppConstants::getBugReportUrl(), AppConstants::BUG_REPORT_PROJECT,
        AppConstants::BUG_REPORT_AREA);
    BugReportStaticContent::setOperatingSystem(
        SystemProperties::getProperty("os.name", BugReportStaticContent::getOperatingSystem()));
    LOG4CPLUS_INFO(logger(), "Maravane bootstrap start.");

    // Qt sees only the program's name: the arguments are the program's own.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    lib::ui::widget::ExtApplication application(qtArgc, qtArgv);
    lib::ui::dialog::helpdialog::HelpDialogFactory::installHelpWindowOpener();
    lib::ui::resource::ImageManager::setDefaultLocation(model::MaravaneModel::LOCATION);

    try {
        model::MaravaneModel::ReportContext context{&BugReportStaticContent::setOperatingVersion,
                                                    &BugReportStaticContent::setVersionLabel,
                                                    &BugReportStaticContent::setBuildNumber};
        std::shared_ptr<model::MaravaneModel> model =
            model::MaravaneModel::create(args, &reportProblem, std::move(context));
        const control::MaravaneViewFactory createView = view::MaravaneView::factory();
        auto controller = control::MaravaneController::create(
            model, [&createView, &model](control::MaravaneControllerInterface& controller,
                                         model::MaravaneModelInterface& modelInterface) {
                // Start-up has merged the static configuration and read the preferences.
                locateHelpFolders();
                lib::ui::widget::PreferenceErrorBox::install(model->getPreferenceStore());
                return createView(controller, modelInterface);
            });
        controller->run();
    } catch (const std::exception& e) {
        BugReportHelper::reportBug(e);
    } catch (...) {
        BugReportHelper::reportBug(lib::util::IllegalStateError("Unknown error"));
    }

    LOG4CPLUS_INFO(logger(), "Maravane bootstrap end.");
    return 0;
}

}  // namespace dunmerrow::maravane

int main(int argc, char** argv) {
    const int status = dunmerrow::maravane::Maravane::main(argc, argv);
    // Timer threads of objects still alive may be running: end the process without running
    // static destructors under them, once the log is flushed.
    log4cplus::Logger::shutdown();
    std::fflush(nullptr);
    std::_Exit(status);
}
