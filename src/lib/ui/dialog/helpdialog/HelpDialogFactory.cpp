/*
 * Keeps at most one help window, held in a static QPointer that clears itself when the window is
 * deleted. Each request runs on the UI thread. createDialog closes the current window, reads the
 * contents file, builds the two providers and creates a new HelpDialog parented to the active
 * window. openAndShow then opens it and either navigates or goes home. A failure while building or
 * opening goes to the bug report and leaves no window. installHelpWindowOpener routes
 * HelpContentManager's requests into this path.
 */
#include "lib/ui/dialog/helpdialog/HelpDialogFactory.h"

#include <QApplication>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

#include "lib/ui/adapter/TreeContentHeadingProvider.h"
#include "lib/ui/adapter/TreeLabelHeadingProvider.h"
#include "lib/ui/dialog/bugreport/BugReportHelper.h"
#include "lib/ui/dialog/helpdialog/ContentBrowser.h"
#include "lib/ui/dialog/helpdialog/HelpDialog.h"
#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/reader/ContentsTable.h"
#include "lib/ui/widget/UiThread.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalStateError.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.helpdialog.HelpDialogFactory">;

// The open help window. The pointer clears itself when the window is destroyed (it deletes
// itself when closed), which returns the factory to the state without a window.
QPointer<HelpDialog>& helpDialog() {
    static QPointer<HelpDialog> instance;
    return instance;
}

// The window that is active now, a modal dialog first; never the help window being replaced.
QWidget* activeShell(const QWidget* replaced) {
    // A modal dialog is preferred as parent, so the help window stays with it.
    QWidget* shell = QApplication::activeModalWidget();
    if (shell == nullptr) {
        shell = QApplication::activeWindow();
    }
    // The window being replaced is deleted after its close, and its children with it. Example: if
    // the old help window is still active when help is asked for again, the result is null and the
    // new window is top-level.
    if (shell != nullptr && replaced != nullptr &&
        (shell == replaced || replaced->isAncestorOf(shell))) {
        return nullptr;
    }
    return shell;
}

void reportBug(const std::exception& error) {
    bugreport::BugReportHelper::reportBug(error);
}

// Runs the request on the UI thread and reports what escapes it.
void onUiThread(const std::function<void()>& request) {
    // syncExec waits for the request, so the references that callers' lambdas capture stay valid
    // while it runs.
    if (!widget::UiThread::isUiThread()) {
        widget::UiThread::syncExec(request);
        return;
    }
    request();
}

// Opens the new window and shows its first page; on failure the window goes and the problem
// is reported.
void openAndShow(const std::function<void(ContentBrowser&)>& show) {
    HelpDialog* dialog = helpDialog();
    if (dialog == nullptr) {
        return;
    }
    try {
        // open() builds the contents, so getContentBrowser is not null once it returns.
        dialog->open();
        show(*dialog->getContentBrowser());
    } catch (const std::exception& error) {
        // Cleared first, so getHelpDialog reports no window from here on.
        helpDialog() = nullptr;
        dialog->close();
        dialog->deleteLater();
        reportBug(error);
    }
}

}  // namespace

bool HelpDialogFactory::createDialog(const std::string& dialogName, const std::string& docDirName,
                                     const std::string& contentHeadingsFileName) {
    // The pointer is kept in a local QPointer because the closed window is deleted only on a later
    // pass of the event loop, so replaced can still be compared in activeShell below.
    QPointer<HelpDialog> replaced = helpDialog();
    if (replaced != nullptr) {
        helpDialog() = nullptr;
        replaced->close();
    }
    try {
        // Reading the contents file may throw. No window is left then, because the old one is
        // already closed.
        const reader::ContentsTable table(docDirName + contentHeadingsFileName);
        auto treeContentProvider =
            std::make_shared<adapter::TreeContentHeadingProvider>(table.getRootHeading());
        auto labelProvider = std::make_shared<adapter::TreeLabelHeadingProvider>();
        // The new window is only stored here; openAndShow opens it.
        helpDialog() = new HelpDialog(activeShell(replaced), dialogName, docDirName,
                                      std::move(treeContentProvider), std::move(labelProvider));
        LOG4CPLUS_DEBUG(logger(), "createDialog: dialogName[" << dialogName << "] docDirName["
                                                              << docDirName << "]");
        return true;
    } catch (const std::exception& error) {
        reportBug(error);
    } catch (...) {
        // An exception of any other type is reported as an IllegalStateError.
        reportBug(util::IllegalStateError("createDialog: unknown error"));
    }
    return false;
}

void HelpDialogFactory::createHelpDialog(const std::string& dialogName,
                                         const std::string& docDirName,
                                         const std::string& contentHeadingsFileName,
                                         const std::string& documentFileName,
                                         const std::optional<std::string>& anchorName) {
    // Capturing by reference is valid because onUiThread returns only after the request has run.
    onUiThread([&]() {
        if (createDialog(dialogName, docDirName, contentHeadingsFileName)) {
            openAndShow(
                [&](ContentBrowser& browser) { browser.navigate(documentFileName, anchorName); });
        }
    });
}

void HelpDialogFactory::createHelpDialog(const std::string& dialogName,
                                         const std::string& docDirName,
                                         const std::string& contentHeadingsFileName) {
    onUiThread([&]() {
        if (createDialog(dialogName, docDirName, contentHeadingsFileName)) {
            openAndShow([](ContentBrowser& browser) { browser.home(); });
        }
    });
}

HelpDialog* HelpDialogFactory::getHelpDialog() {
    return helpDialog();
}

void HelpDialogFactory::installHelpWindowOpener() {
    help::HelpContentManager::setHelpWindowOpener(
        [](const help::HelpContentManager::HelpWindowRequest& request) {
            // A request without a page opens at the first heading, and any anchor in it is not
            // used.
            if (request.documentFileName) {
                createHelpDialog(request.dialogName, request.documentDirName,
                                 request.contentHeadingsFileName, *request.documentFileName,
                                 request.anchor);
            } else {
                createHelpDialog(request.dialogName, request.documentDirName,
                                 request.contentHeadingsFileName);
            }
        });
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
