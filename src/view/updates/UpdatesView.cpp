/*
 * Builds the dialog that answers one update check from the model's state. createDialogArea picks
 * one of three bodies: the error text, the service's response when no update is available, or the
 * offered update with its bold version line, description and release-notes link.
 * createButtonsForButtonBar reads only getUpdateAvailable, so the buttons follow the update flag
 * even when the error body is shown. Download asks the controller to open the download and then
 * accepts, which closes the window.
 */
#include "view/updates/UpdatesView.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "lib/ui/listener/LinkSelectionListener.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "lib/util/MessageHelper.h"

namespace dunmerrow::maravane::view::updates {

namespace {

using lib::ui::resource::VisualDescManager;

QString descText(const std::string& name) {
    return QString::fromStdString(VisualDescManager::getText(name));
}

// The offered version's line.
QFont versionFont() {
    // A 12-point bold Arial; the font system substitutes where Arial is missing.
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

}  // namespace

UpdatesView::UpdatesView(control::updates::UpdatesControllerInterface& controller,
                         const model::updates::UpdatesModelInterface& model)
    : VisualDescDialog(QApplication::activeWindow(), DIALOG_NAME),
      controller_(controller),
      model_(model) {
    // The window is registered with the global window manager as soon as it is built, before it is
    // shown.
    lib::ui::window::GlobalWindowManager::add(this);
}

void UpdatesView::open() {
    exec();
}

QWidget* UpdatesView::createDialogArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    // The content takes stretch 1, so extra height goes to the texts and the separator stays at
    // the bottom above the buttons.
    QVBoxLayout* areaLayout = lib::ui::widget::DialogLayoutHelper::createColumn(area);

    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(15, 25, 15, 25);
    layout->setSpacing(20);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    areaLayout->addWidget(content, 1);

    // The error flag is checked first, so an error body wins even if the model also reports an
    // update.
    if (model_.getErrorOccured()) {
        std::string message = model_.getErrorText();
        // An empty error text from the model falls back to the "UpdatesDialog.ErrorText" resource.
        if (message.empty()) {
            message = VisualDescManager::getText("UpdatesDialog.ErrorText");
        }
        layout->addWidget(
            createWrappedLabel(content, QString::fromStdString(message), LABEL_WIDTH));
    } else if (!model_.getUpdateAvailable()) {
        // With no update, only the service's response text is shown.
        layout->addWidget(createWrappedLabel(
            content, QString::fromStdString(model_.getResponseText()), LABEL_WIDTH));
    } else {
        layout->addWidget(
            createNamedWrappedLabel(content, "UpdatesDialog.AvailableLabel", LABEL_WIDTH));
        QLabel* version = createWrappedLabel(
            content, QString::fromStdString(model_.getCurrentVersion()), LABEL_WIDTH);
        version->setFont(versionFont());
        layout->addWidget(version);
        layout->addWidget(createWrappedLabel(
            content, QString::fromStdString(model_.getResponseText()), LABEL_WIDTH));

        // The address goes into markup: escaped, so that it can only ever be the link's target.
        const QString target = QString::fromStdString(model_.getReleaseNotesUrl()).toHtmlEscaped();
        auto* link = new QLabel(content);
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The label never opens the link itself; activation goes only through linkActivated to the
        // listener, which decides what to open.
        link->setOpenExternalLinks(false);
        // The escaped address is substituted into the "UpdatesDialog.ReleaseNotesLabel" template,
        // which supplies the markup around it.
        link->setText(QString::fromStdString(lib::util::MessageHelper::formatMessage(
            VisualDescManager::getText("UpdatesDialog.ReleaseNotesLabel"),
            {target.toStdString()})));
        // The listener is parented to the link label, so Qt deletes it together with the label.
        auto* listener = new lib::ui::listener::LinkSelectionListener(link);
        connect(link, &QLabel::linkActivated, listener,
                &lib::ui::listener::LinkSelectionListener::widgetSelected);
        layout->addWidget(link);
    }

    areaLayout->addWidget(lib::ui::widget::DialogLayoutHelper::createSeparator(area));
    return area;
}

void UpdatesView::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    if (model_.getUpdateAvailable()) {
        QPushButton* download = buttonBar->addButton(descText("UpdatesDialog.DownloadButton"),
                                                     QDialogButtonBox::ActionRole);
        // Never the default, even with the focus: Enter cancels.
        download->setAutoDefault(false);
        connect(download, &QPushButton::clicked, this, &UpdatesView::download);
        // Cancel has RejectRole and is the default, so Enter rejects the dialog rather than
        // starting a download.
        buttonBar->addButton(descText("CancelLabel"), QDialogButtonBox::RejectRole)
            ->setDefault(true);
    } else {
        buttonBar->addButton(descText("OkLabel"), QDialogButtonBox::AcceptRole)->setDefault(true);
    }
}

void UpdatesView::download() {
    controller_.openDownload();
    // The controller is called first; accept() then ends the modal exec() in open().
    accept();
}

QLabel* UpdatesView::createWrappedLabel(QWidget* parent, const QString& text, int width) {
    auto* label = new QLabel(parent);
    // Plain text format keeps any markup in the service's texts from being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The fixed width makes word wrap break every text at LABEL_WIDTH, so long texts grow the
    // dialog in height only.
    label->setFixedWidth(width);
    label->setText(text);
    return label;
}

QLabel* UpdatesView::createNamedWrappedLabel(QWidget* parent, const std::string& name, int width) {
    // The text comes from the factory by resource name, unlike createWrappedLabel, which takes it
    // ready made.
    QLabel* label = lib::ui::widget::VisualDescWidgetFactory::createLabel(parent, name);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    return label;
}

}  // namespace dunmerrow::maravane::view::updates
