/*
 * Builds the help window lazily. The constructor only checks the providers and sets how the window
 * behaves; the first open() lays out the tool bar, a ContentBrowser and the OK button bar. The
 * browser's location listener keeps the Back and Forward tool items in step with its history after
 * every page change. The dialog registers itself with the global window manager and deletes itself
 * when closed, which also destroys the ContentBrowser it owns.
 */
#include "lib/ui/dialog/helpdialog/HelpDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "lib/ui/dialog/helpdialog/BrowserBackAction.h"
#include "lib/ui/dialog/helpdialog/BrowserForwardAction.h"
#include "lib/ui/dialog/helpdialog/BrowserHomeAction.h"
#include "lib/ui/dialog/helpdialog/ContentBrowser.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/widget/ToolItemHelper.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

using widget::DialogLayoutHelper;

HelpDialog::HelpDialog(QWidget* parentShell, std::string dialogName, std::string docDirName,
                       std::shared_ptr<const adapter::ITreeContentProvider> treeContentProvider,
                       std::shared_ptr<const adapter::ILabelProvider> labelProvider)
    : QDialog(parentShell, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      treeContentProvider(std::move(treeContentProvider)),
      labelProvider(std::move(labelProvider)),
      dialogName(std::move(dialogName)),
      docDirName(std::move(docDirName)) {
    // This tests the member rather than the argument, which has already been moved from.
    if (!this->treeContentProvider) {
        throw util::NullPointerError("treeContentProvider");
    }
    if (!this->labelProvider) {
        throw util::NullPointerError("labelProvider");
    }
    // Modeless: open() returns at once and the window that made the request stays usable.
    setModal(false);
    setSizeGripEnabled(true);
    // Closing the window deletes this object, and any QPointer to it, such as the factory's,
    // becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    window::GlobalWindowManager::add(this);
}

// Out of line: ContentBrowser is complete here.
HelpDialog::~HelpDialog() = default;

void HelpDialog::open() {
    // On a window that is already built, a second open() only shows it again and builds no second
    // set of widgets.
    if (!contentBrowser) {
        createContents();
    }
    // raise and activateWindow also bring a window that is already open to the front.
    show();
    raise();
    activateWindow();
}

void HelpDialog::createContents() {
    QVBoxLayout* layout = DialogLayoutHelper::createColumn(this);
    layout->addWidget(createDialogArea(this), 1);
    // OK closes the window itself; the bar's roles are left unconnected.
    QDialogButtonBox* buttonBar = DialogLayoutHelper::createButtonBar(this);
    createButtonsForButtonBar(buttonBar);
    layout->addWidget(buttonBar);
    // Sizes the window to its layouts' hints once every widget is in place.
    adjustSize();
}

QWidget* HelpDialog::createDialogArea(QWidget* parent) {
    setWindowTitle(QString::fromStdString(resource::VisualDescManager::getText(dialogName)));

    auto* composite = new QWidget(parent);
    composite->setFont(parent->font());
    QVBoxLayout* layout = DialogLayoutHelper::createColumn(composite);

    // The actions must exist before the tool bar, which makes one tool item for each action.
    createActions();
    createToolBar(composite);
    layout->addWidget(DialogLayoutHelper::createSeparator(composite));

    // contentBrowser is a member, so it is destroyed before the base QDialog deletes the child
    // widgets. The driver therefore never outlives the widgets it puts under composite.
    contentBrowser =
        std::make_unique<ContentBrowser>(composite, docDirName, treeContentProvider, labelProvider);
    layout->addWidget(contentBrowser->getControl(), 1);
    // The lambda captures this. That is valid because the listener lives only as long as
    // contentBrowser, which this dialog owns.
    contentBrowser->addLocationListener([this]() { updateToolItems(); });

    layout->addWidget(DialogLayoutHelper::createSeparator(composite));
    return composite;
}

void HelpDialog::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    QPushButton* ok = buttonBar->addButton(
        QString::fromStdString(resource::VisualDescManager::getText("OkLabel")),
        QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // With delete-on-close set, this click also deletes the dialog.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void HelpDialog::createActions() {
    // The actions are parented to the dialog, so Qt deletes them along with it.
    backAction = new BrowserBackAction(this);
    forwardAction = new BrowserForwardAction(this);
    homeAction = new BrowserHomeAction(this);
}

void HelpDialog::createToolBar(QWidget* parent) {
    auto* toolBar = new QToolBar(parent);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    backToolItem = widget::ToolItemHelper::createToolItem(toolBar, backAction);
    forwardToolItem = widget::ToolItemHelper::createToolItem(toolBar, forwardAction);
    homeToolItem = widget::ToolItemHelper::createToolItem(toolBar, homeAction);
    // The parent must already have a layout; createDialogArea gives composite one before calling
    // this.
    parent->layout()->addWidget(toolBar);
}

void HelpDialog::updateToolItems() {
    // Guards against a call that comes before the contents exist.
    if (contentBrowser == nullptr) {
        return;
    }
    // Only Back and Forward follow the history; the Home item keeps the state it was created with.
    if (backToolItem != nullptr) {
        backToolItem->setEnabled(contentBrowser->isBackEnabled());
    }
    if (forwardToolItem != nullptr) {
        forwardToolItem->setEnabled(contentBrowser->isForwardEnabled());
    }
}

ContentBrowser* HelpDialog::getContentBrowser() const {
    return contentBrowser.get();
}

const std::string& HelpDialog::getDocDirName() const {
    return docDirName;
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
