/*
 * Builds the settings dialog from a page list, a title area and a stack of pages. The tree and the
 * stack are filled in the same order, so a tree item's top-level index is also its page's index in
 * pages_ and in the stack. Selecting an item makes that page's controls, shows the page and copies
 * its texts into the title area. accept and reject walk only the pages whose controls exist, and
 * accept saves the shared store once at the end.
 */
#include "view/dialog/settingsdialog/PreferenceDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>

#include "lib/persistance/PreferenceStore.h"
#include "lib/ui/preference/ExtPreferencePage.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/util/IoError.h"
#include "lib/util/MessageHelper.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

using lib::ui::preference::ExtPreferencePage;

PreferenceDialog::PreferenceDialog(lib::persistance::PreferenceStore& store, QWidget* parent)
    : QDialog(parent),
      store_(store),
      tree_(new QTreeWidget(this)),
      titleArea_(new lib::ui::window::TitleArea(this)),
      stack_(new QStackedWidget(this)) {
    setWindowTitle(tr("Preferences"));

    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setColumnCount(1);
    // A fixed width keeps the page list from changing size when the dialog is resized.
    tree_->setFixedWidth(160);
    // currentItemChanged can pass a null item, for example when the current item is cleared; that
    // case leaves the shown page unchanged.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) {
            // This index is valid for pages_ only because addPage appends to the tree and to
            // pages_ together.
            showPage(tree_->indexOfTopLevelItem(item));
        }
    });

    auto* right = new QVBoxLayout();
    right->setSpacing(0);
    right->addWidget(titleArea_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    right->addWidget(line);
    // A stretch of 1 gives the page stack all height left over after the title area and the line.
    right->addWidget(stack_, 1);

    auto* body = new QHBoxLayout();
    body->addWidget(tree_);
    body->addLayout(right, 1);

    // Accepted and rejected go to the overridden accept and reject, so the pages are consulted
    // before the dialog closes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferenceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferenceDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    auto* bottomLine = new QFrame(this);
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bottomLine);
    layout->addWidget(buttons);
}

// The page must not be null; its title is read as it is added, so the title has to be set before
// this call.
void PreferenceDialog::addPage(ExtPreferencePage* page) {
    // Re-parenting to the stack makes the stack, and through it the dialog, delete the page.
    page->setParent(stack_);
    stack_->addWidget(page);
    pages_.push_back(page);
    auto* item = new QTreeWidgetItem(tree_);
    item->setText(0, page->getTitle());
    // A page without an ident gets an item with no user data.
    if (page->getPageIdent()) {
        item->setData(0, Qt::UserRole, QString::fromStdString(*page->getPageIdent()));
    }
}

int PreferenceDialog::currentPageIndex() const {
    QTreeWidgetItem* item = tree_->currentItem();
    return item == nullptr ? -1 : tree_->indexOfTopLevelItem(item);
}

// An index outside the list yields a null item, which clears the selection, and the lambda then
// ignores it.
void PreferenceDialog::selectPage(int index) {
    tree_->setCurrentItem(tree_->topLevelItem(index));
}

void PreferenceDialog::showEvent(QShowEvent* event) {
    // The check on currentPageIndex keeps a selection made by selectPage before the dialog is
    // shown.
    if (currentPageIndex() < 0 && !pages_.empty()) {
        selectPage(0);
    }
    QDialog::showEvent(event);
}

void PreferenceDialog::showPage(int index) {
    // at throws on an index that is out of range.
    ExtPreferencePage* page = pages_.at(index);
    // The controls are made the first time the page is shown.
    page->createControl();
    stack_->setCurrentWidget(page);
    titleArea_->setTitle(page->getTitle());
    titleArea_->setMessage(page->getDescription());
    titleArea_->setTitleImage(page->getImage());
    // A page made now may need more room than the dialog has.
    layout()->activate();
    // expandedTo only grows the dialog: a size of 500x400 with a hint of 560x380 gives 560x400, so
    // switching to a smaller page never shrinks it.
    resize(size().expandedTo(sizeHint()));
}

void PreferenceDialog::accept() {
    for (ExtPreferencePage* page : pages_) {
        // A page that refuses stops the loop and keeps the dialog open, but any pages before it
        // have already written their values into the store.
        if (page->isControlCreated() && !page->performOk()) {
            return;
        }
    }
    saveStore();
    QDialog::accept();
}

void PreferenceDialog::saveStore() {
    // Nothing changed, so the file is not touched.
    if (!store_.needsSaving()) {
        return;
    }
    try {
        store_.save();
    } catch (const lib::util::IoError& error) {
        // Named after the first page that wrote into the store.
        QString pageTitle;
        // Pages are created in order as they are visited, so the first page with controls is the
        // one that wrote first.
        for (ExtPreferencePage* page : pages_) {
            if (page->isControlCreated()) {
                pageTitle = page->getTitle();
                break;
            }
        }
        // In the message, {0} takes the page title and {1} the error text; the dialog still closes
        // after the box is shown.
        const std::string message = lib::util::MessageHelper::formatMessage(
            SAVE_ERROR_MESSAGE, {pageTitle.toStdString(), std::string(error.what())});
        QMessageBox::critical(this, QString::fromUtf8(SAVE_ERROR_TITLE),
                              QString::fromStdString(message));
    }
}

void PreferenceDialog::reject() {
    // Any page that declines to cancel keeps the dialog open.
    for (ExtPreferencePage* page : pages_) {
        if (page->isControlCreated() && !page->performCancel()) {
            return;
        }
    }
    QDialog::reject();
}

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
