/*
 * Each public method picks an icon, a title entry, a button set and a default button for one kind
 * of message. It then hands them to one shared helper, which looks up both texts and runs a modal
 * box.
 */
#include "lib/ui/widget/MessageDialogHelper.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::lib::ui::widget {

namespace {

QMessageBox::StandardButton open(QMessageBox::Icon icon, const char* titleName,
                                 const std::string& messageName,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    using resource::VisualDescManager;
    // The title is looked up before the message, and both before the box is built.
    const QString title = QString::fromStdString(VisualDescManager::getText(titleName));
    const QString message = QString::fromStdString(VisualDescManager::getText(messageName));
    // The parent is the active window; when no window is active it is null and the box has no
    // parent.
    QMessageBox box(icon, title, message, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // exec() returns the chosen standard button as an int, which the cast turns back into a
    // StandardButton for the callers to compare.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool MessageDialogHelper::openConfirm(const std::string& messageName) {
    // Only Ok gives true; Cancel, or closing the box any other way, gives false.
    return open(QMessageBox::Question, "ConfirmDialogTitle", messageName,
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void MessageDialogHelper::openError(const std::string& messageName) {
    // Error, information and warning boxes offer only Ok and ignore the result.
    open(QMessageBox::Critical, "ErrorDialogTitle", messageName, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageDialogHelper::openInformation(const std::string& messageName) {
    open(QMessageBox::Information, "InformationDialogTitle", messageName, QMessageBox::Ok,
         QMessageBox::Ok);
}

bool MessageDialogHelper::openQuestion(const std::string& messageName) {
    // Only Yes gives true; No, or any other way of closing the box, gives false.
    return open(QMessageBox::Question, "QuestionDialogTitle", messageName,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void MessageDialogHelper::openWarning(const std::string& messageName) {
    open(QMessageBox::Warning, "WarningDialogTitle", messageName, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace dunmerrow::lib::ui::widget
