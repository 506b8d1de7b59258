/*
 * Drives the problem dialog. The constructor builds the view and opens it, and the view calls back
 * into displayReportContents or submit. submit has the model post the report, then shows the
 * answer dialog and closes the problem dialog.
 */
#include "lib/ui/dialog/bugreport/BugReportController.h"

#include <QMessageBox>

#include <regex>

#include "lib/ui/dialog/bugreport/BugReportContentsView.h"
#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"
#include "lib/ui/dialog/bugreport/BugReportReponseView.h"
#include "lib/ui/dialog/bugreport/BugReportView.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.bugreport.BugReportController">;

}  // namespace

BugReportController::BugReportController(BugReportModelInterface& model)
    : model_(model), view_(std::make_unique<BugReportView>(*this, model)) {
    view_->open();
}

BugReportController::~BugReportController() = default;

void BugReportController::displayReportContents() {
    LOG4CPLUS_DEBUG(logger(), "displayReportContents");
    BugReportContentsView(model_).open();
}

void BugReportController::submit(const std::string& emailAddress, const std::string& description) {
    LOG4CPLUS_DEBUG(logger(), "submit");
    // An empty address skips the check, so a report can be sent without one.
    if (!emailAddress.empty() && !isValidEmailAddress(emailAddress)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Invalid email adress"),
                        QStringLiteral("Please enter a valid email address."), QMessageBox::Ok,
                        SimpleTitleAreaView::activeShell());
        // The box is modal, and the early return leaves the problem dialog open so the address can
        // be corrected.
        box.exec();
        return;
    }
    model_.submit(emailAddress, description);
    // The answer dialog opens after the model's submit has returned, so it shows the stored
    // answer. The problem dialog is closed only after the answer dialog.
    BugReportReponseView(model_).open();
    view_->close();
}

bool BugReportController::isValidEmailAddress(std::string_view emailAddress) {
    static const std::regex pattern(R"(.+@.+\.[a-z]+)");
    return std::regex_search(emailAddress.begin(), emailAddress.end(), pattern);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
