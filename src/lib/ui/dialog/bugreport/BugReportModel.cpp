/*
 * Holds one report for one error. The constructor fixes the error line and the content, which is
 * the static header followed by the stack trace. submit builds a BugReport from these and the
 * program-wide static values, posts it, and keeps the answer text.
 */
#include "lib/ui/dialog/bugreport/BugReportModel.h"

#include <utility>

#include "lib/ui/dialog/bugreport/BugReport.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.bugreport.BugReportModel">;

}  // namespace

BugReportModel::BugReportModel(const std::exception& error) {
    errorText_ = lib::util::ExceptionHelper::describe(error);
    content_ = BugReportStaticContent::getStaticInformation() +
               lib::util::ExceptionHelper::stackTraceAsString(error);
}

void BugReportModel::submit(const std::string& emailAddress, const std::string& description) {
    BugReport report(BugReportStaticContent::getKestruneUrl(),
                     BugReportStaticContent::getUserName());
    report.setProject(BugReportStaticContent::getProject());
    report.setArea(BugReportStaticContent::getArea());
    // The description sent is the error line followed by the build number in brackets, which reads
    // " [Unknown]" until a build number is set.
    report.setDescription(errorText_ + " [" + BugReportStaticContent::getBuildNumber() + "]");
    report.setCustomerEmail(emailAddress);
    report.setDefaultMsg(BugReportStaticContent::getDefaultMsg());
    std::string extra = content_;
    // The user's words are appended after the content under a heading, using "\r\n" line ends like
    // the header.
    if (!description.empty()) {
        extra += "\r\nUser Description:\r\n" + description;
    }
    report.setExtraInformation(std::move(extra));
    LOG4CPLUS_DEBUG(logger(), "submit: report[" << report.toString() << "]");
    // BugReport::submit catches failures and returns them as text, so response_ receives either
    // the answer or the failure text.
    response_ = report.submit();
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
