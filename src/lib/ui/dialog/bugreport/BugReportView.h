#pragma once

#include <QString>

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

class QLineEdit;
class QPlainTextEdit;

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportControllerInterface;
class BugReportModelInterface;

// The problem dialog: what happened, a link to the report's contents, the user's description
// and e-mail address, and the buttons "Send" and "Do Not Send".
class BugReportView : public SimpleTitleAreaView {
public:
    static constexpr int SEND_ID = 0;
    static constexpr int DO_NOT_SEND_ID = 1;
    static constexpr const char* IMAGE = "/image/dialog/chat_75.png";

    BugReportView(BugReportControllerInterface& controller, BugReportModelInterface& model);

    void buttonPressed(int buttonId) override;
    void createButtonsForButtonBar(QWidget* parent) override;
    QWidget* createDialogArea(QWidget* parent) override;

    // The message above the fields; the words between <a> and </a> are the link to the
    // report's contents.
    static QString messageText(const QString& applicationName);

private:
    void createDescription(QWidget* parent);
    void createEmailAddress(QWidget* parent);

    BugReportControllerInterface& controller_;
    BugReportModelInterface& model_;
    QLineEdit* emailAddressText_ = nullptr;
    QPlainTextEdit* descriptionText_ = nullptr;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
