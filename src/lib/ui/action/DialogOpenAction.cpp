/*
 * Keeps one process-wide map from class names to dialog creators, and when the action runs, builds
 * the named dialog on the active window and runs it modally. registerDialogClass and makeDialog
 * share the map returned by registry(). Every failure to build the dialog arrives in run as a
 * std::exception, which is logged with its stack trace and ends run.
 */
#include "lib/ui/action/DialogOpenAction.h"

#include <QApplication>

#include <map>
#include <utility>

#include "lib/ui/window/VisualDescDialog.h"
#include "lib/util/ClassCastError.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::ui::action {

namespace {

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.action.DialogOpenAction">;

// The function-local static is built on its first call, so registrations made while other static
// objects are being initialized still find the map ready.
std::map<std::string, DialogOpenAction::DialogCreator, std::less<>>& registry() {
    static std::map<std::string, DialogOpenAction::DialogCreator, std::less<>> creators;
    return creators;
}

std::unique_ptr<window::VisualDescDialog> makeDialog(const std::string& className,
                                                     QWidget* parent) {
    auto found = registry().find(className);
    if (found == registry().end()) {
        throw util::IllegalArgumentError("no dialog class [" + className + "]");
    }
    // A throwing creator passes its exception to run. The dialog stays owned by this unique_ptr
    // until the cast succeeds, so a dialog of the wrong type is destroyed when the ClassCastError
    // is thrown. A null result also fails the cast.
    std::unique_ptr<QDialog> dialog = found->second(parent);
    auto* typed = dynamic_cast<window::VisualDescDialog*>(dialog.get());
    if (typed == nullptr) {
        throw util::ClassCastError("[" + className + "] is not a VisualDescDialog");
    }
    // Ownership passes to the typed pointer only after the cast has succeeded, so the object has
    // exactly one owner at each step.
    dialog.release();
    return std::unique_ptr<window::VisualDescDialog>(typed);
}

}  // namespace

DialogOpenAction::DialogOpenAction(const std::string& name, std::string className, QObject* parent)
    : VisualDescAction(name, parent), className_(std::move(className)) {}

// operator[] inserts a new name or overwrites an old one; erasing a name that is not present does
// nothing.
void DialogOpenAction::registerDialogClass(const std::string& className, DialogCreator creator) {
    if (creator) {
        registry()[className] = std::move(creator);
    } else {
        registry().erase(className);
    }
}

void DialogOpenAction::run() {
    std::unique_ptr<window::VisualDescDialog> dialog;
    try {
        dialog = makeDialog(className_, QApplication::activeWindow());
    } catch (const std::exception& error) {
        LOG4CPLUS_ERROR(logger(), "Failed to create dialog instance: ["
                                      << className_ << "]\n"
                                      << util::ExceptionHelper::stackTraceAsString(error));
        return;
    }
    // exec blocks until the dialog closes; the dialog is destroyed when run returns.
    dialog->exec();
}

}  // namespace dunmerrow::lib::ui::action
