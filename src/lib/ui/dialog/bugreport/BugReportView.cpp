/*
 * Builds the problem dialog and passes its actions to the controller. The content area holds a
 * rich-text message whose link asks the controller to show the report's contents, then a
 * multi-line description and a single-line e-mail field. Send passes the text of both fields to
 * the controller's submit; any other button closes the dialog. The two field pointers are filled
 * by createDialogArea, which the base runs before it builds the button bar, so they are set before
 * any button can be pressed.
 */
#include "lib/ui/dialog/bugreport/BugReportView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "lib/ui/dialog/bugreport/BugReportControllerInterface.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/ui/widget/DialogLayoutHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

// Read afresh from BugReportStaticContent on each call, so a name set after construction still
// reaches the button tooltips and the message.
QString applicationName() {
    return QString::fromStdString(BugReportStaticContent::getApplicationName());
}

// The message as rich text: HTML-escaped, blanks and line breaks kept, the marked words an
// anchor.
QString messageHtml(const QString& message) {
    // Escaping first turns the message's own <a> and </a> into &lt;a&gt; and &lt;/a&gt;. Only
    // those two exact forms become a real anchor again, so any other markup in the message stays
    // literal text.
    QString html = message.toHtmlEscaped();
    html.replace(QStringLiteral("&lt;a&gt;"), QStringLiteral("<a href=\"contents\">"));
    html.replace(QStringLiteral("&lt;/a&gt;"), QStringLiteral("</a>"));
    // Line breaks become <br>. pre-wrap keeps runs of blanks, such as the double spaces after each
    // sentence, which HTML would otherwise fold into one.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + html + QStringLiteral("</p>");
}

// The message's narrowest width; it is laid out and drawn at the width the dialog gives it.
constexpr int MESSAGE_MINIMUM_WIDTH = 400;

using widget::DialogLayoutHelper;

}  // namespace

// No parent window. With the name "X", the window title is "X Problem" and the title strip reads
// "Please tell X Support about this problem".
BugReportView::BugReportView(BugReportControllerInterface& controller,
                             BugReportModelInterface& model)
    : SimpleTitleAreaView(nullptr, applicationName() + QStringLiteral(" Problem"), IMAGE,
                          QStringLiteral("Please tell ") + applicationName() +
                              QStringLiteral(" Support about this problem"),
                          IMAGE),
      controller_(controller),
      model_(model) {}

// The name appears twice: at the start and in the sentence about improving it. The <a>click
// here</a> marker is what messageHtml turns into the link.
QString BugReportView::messageText(const QString& name) {
    return name +
           QStringLiteral(
               " has encountered a problem.  We are very sorry for the "
               "inconvenience.\n"
               "Although the application may continue running, it is recommended "
               "that you close and restart.\n\n"
               "We have created an error report which will help us to improve ") +
           name +
           QStringLiteral(
               ".  We will treat this report as confidential and anonymous.  No "
               "personal data will be transmitted other than what you provide to us "
               "in the fields below.\n\n"
               "To see what data the report contains, <a>click here</a>.");
}

void BugReportView::buttonPressed(int buttonId) {
    // Send gives the controller the e-mail text and the description as plain text and leaves the
    // dialog open. Every other identifier closes it.
    if (buttonId == SEND_ID) {
        controller_.submit(emailAddressText_->text().toStdString(),
                           descriptionText_->toPlainText().toStdString());
    } else {
        close();
    }
}

void BugReportView::createButtonsForButtonBar(QWidget* parent) {
    // Send is the default button, so Enter in the single-line e-mail field triggers it. Do Not
    // Send is not the default.
    QPushButton* send = createButton(parent, SEND_ID, QStringLiteral("Send"), true);
    send->setToolTip(QStringLiteral("View the report contents that will be sent to ") +
                     applicationName() + QStringLiteral(" Support"));
    QPushButton* doNotSend =
        createButton(parent, DO_NOT_SEND_ID, QStringLiteral("Do Not Send"), false);
    doNotSend->setToolTip(QStringLiteral("Do not send the error report"));
}

QWidget* BugReportView::createDialogArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    QVBoxLayout* areaLayout = DialogLayoutHelper::createColumn(area);

    // Margins of 10 on top of the standard 5.
    auto* message = new QWidget(area);
    DialogLayoutHelper::createColumn(message, 15, 10);
    // The message is built from the current application name, escaped, and then given its single
    // link.
    auto* link = new QLabel(messageHtml(messageText(applicationName())), message);
    link->setTextFormat(Qt::RichText);
    link->setWordWrap(true);
    link->setMinimumWidth(MESSAGE_MINIMUM_WIDTH);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The href is ignored: activating the link, by mouse or keyboard, always asks the controller
    // to show the report contents. The label is the connection's context, so the connection ends
    // when the label is deleted.
    QObject::connect(link, &QLabel::linkActivated, link,
                     [this](const QString&) { controller_.displayReportContents(); });
    message->layout()->addWidget(link);
    areaLayout->addWidget(message);

    auto* input = new QWidget(area);
    DialogLayoutHelper::createColumn(input, 15, 5);
    createDescription(input);
    createEmailAddress(input);
    // Stretch 1 gives the input fields whatever height the column has left over after the message.
    areaLayout->addWidget(input, 1);
    return area;
}

void BugReportView::createDescription(QWidget* parent) {
    parent->layout()->addWidget(new QLabel(
        QStringLiteral(
            "Please give a description of what you were doing when the problem happened:"),
        parent));
    descriptionText_ = new QPlainTextEdit(parent);
    descriptionText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the e-mail field instead of typing a tab into the description.
    descriptionText_->setTabChangesFocus(true);
    // A fixed height of 90 stops the dialog's size from following the amount of text typed.
    descriptionText_->setFixedHeight(90);
    parent->layout()->addWidget(descriptionText_);
}

void BugReportView::createEmailAddress(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Email address (optional):"), parent);
    label->setToolTip(
        QStringLiteral("Please enter your email address, it will be kept confidential"));
    parent->layout()->addWidget(label);
    emailAddressText_ = new QLineEdit(parent);
    parent->layout()->addWidget(emailAddressText_);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
