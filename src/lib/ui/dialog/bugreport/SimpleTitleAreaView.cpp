/*
 * Builds and runs the dialog frame every subclass shares. open() makes the QDialog, and
 * createContents stacks the title strip, a separator, the subclass's content area, a second
 * separator and the button bar. open() then runs the dialog's event loop and deletes the dialog.
 * Each button carries its identifier as a property and reports clicks through buttonPressed, which
 * subclasses override. shell_ is a guarded pointer that is set only during open(), so close(),
 * getShell() and the destructor all see null once the dialog is gone.
 */
#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/widget/ExtApplication.h"
#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

// Name of the dynamic property that stores each button's identifier.
constexpr const char* BUTTON_ID = "buttonId";
// Narrowest button width in pixels; a wider label widens the button instead.
constexpr int MINIMUM_BUTTON_WIDTH = 80;

QPixmap image(const std::string& fileName) {
    return resource::ImageManager::getImage(SimpleTitleAreaView::IMAGE_LOCATION, fileName);
}

}  // namespace

SimpleTitleAreaView::SimpleTitleAreaView(QWidget* parentShell, QString shellTitle,
                                         std::string shellIconFileName, QString titleText,
                                         std::string titleIconFileName)
    : parentShell_(parentShell),
      shellTitle_(std::move(shellTitle)),
      shellIconFileName_(std::move(shellIconFileName)),
      titleText_(std::move(titleText)),
      titleIconFileName_(std::move(titleIconFileName)) {}

// The dialog normally no longer exists here; the guarded pointer is then null and deleting it does
// nothing.
SimpleTitleAreaView::~SimpleTitleAreaView() {
    delete shell_.data();
}

void SimpleTitleAreaView::buttonPressed(int /*buttonId*/) {
    if (QDialog* shell = getShell()) {
        shell->close();
    }
}

void SimpleTitleAreaView::close() {
    if (shell_) {
        shell_->close();
    }
}

QPushButton* SimpleTitleAreaView::createButton(QWidget* parent, int buttonId, const QString& label,
                                               bool defaultButton) {
    auto* layout = parent != nullptr ? qobject_cast<QBoxLayout*>(parent->layout()) : nullptr;
    if (layout == nullptr) {
        throw util::IllegalArgumentError("createButton: the parent has no box layout");
    }
    auto* button = new QPushButton(label, parent);
    // The identifier is stored on the button and read back when it is clicked, so one lambda form
    // serves every button.
    button->setProperty(BUTTON_ID, buttonId);
    // With auto-default off, a button that merely has focus does not take over Enter from the
    // default button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, button] { buttonPressed(button->property(BUTTON_ID).toInt()); });
    // Only applies while a dialog exists, that is during open(); a button made outside open() is
    // never the default.
    if (defaultButton && shell_) {
        button->setDefault(true);
    }
    // Sets the minimum width that createButtonBar later evens out across all buttons.
    setButtonLayoutData(button);
    layout->addWidget(button);
    return button;
}

void SimpleTitleAreaView::createButtonsForButtonBar(QWidget* parent) {
    createButton(parent, 0, QStringLiteral("OK"), true);
}

QDialog* SimpleTitleAreaView::getShell() const {
    return shell_.data();
}

void SimpleTitleAreaView::open() {
    // Without an application the dialog brings its own, as a problem during start-up needs.
    int argc = 1;
    char name[] = "maravane";
    char* argv[] = {name, nullptr};
    // argc and argv are declared before ownApplication, so they outlive it, which the application
    // object needs for as long as it exists.
    std::unique_ptr<widget::ExtApplication> ownApplication;
    if (QCoreApplication::instance() == nullptr) {
        ownApplication = std::make_unique<widget::ExtApplication>(argc, argv);
    }

    QDialog* shell = createShell();
    // shell_ must be set before createContents, so that createButton can mark the default button.
    shell_ = shell;
    createContents(shell);
    shell->adjustSize();
    // exec() blocks in the dialog's own event loop. Application-modal means other windows take no
    // input meanwhile, though their events are still processed.
    shell->exec();
    // The dialog is deleted before any application made here ends, because widgets must not
    // outlive the QApplication. Deleting it also nulls shell_.
    delete shell_.data();

    ownApplication.reset();
}

// Returns null before any application exists, because the QApplication queries that follow need
// one.
QWidget* SimpleTitleAreaView::activeShell() {
    if (QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

QDialog* SimpleTitleAreaView::createShell() {
    auto* shell =
        new QDialog(parentShell_.data(), Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Application-modal blocks input to every other window, not only to the parent.
    shell->setWindowModality(Qt::ApplicationModal);
    shell->setWindowTitle(shellTitle_);
    shell->setWindowIcon(QIcon(image(shellIconFileName_)));
    return shell;
}

void SimpleTitleAreaView::createContents(QDialog* shell) {
    using widget::DialogLayoutHelper;
    QVBoxLayout* shellLayout = DialogLayoutHelper::createColumn(shell);
    // SetFixedSize fixes the dialog at the size its contents prefer, so the user cannot resize it.
    shellLayout->setSizeConstraint(QLayout::SetFixedSize);  // its preferred size, no resizing

    auto* content = new QWidget(shell);
    QVBoxLayout* layout = DialogLayoutHelper::createColumn(content);
    shellLayout->addWidget(content);

    createTitleArea(content);
    layout->addWidget(DialogLayoutHelper::createSeparator(content));
    QWidget* area = createDialogArea(content);
    // A subclass may already have placed its area in this layout; the index check keeps it from
    // being added twice.
    if (area != nullptr && layout->indexOf(area) < 0) {
        // Stretch 1 gives any extra height to the content area rather than to the title strip or
        // the button bar.
        layout->addWidget(area, 1);
    }
    layout->addWidget(DialogLayoutHelper::createSeparator(content));
    createButtonBar(content);
}

void SimpleTitleAreaView::createTitleArea(QWidget* parent) {
    auto* title = new QWidget(parent);
    title->setAutoFillBackground(true);
    QPalette palette = title->palette();
    // The strip's background takes the palette's Base colour, the colour behind list and text
    // boxes.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    title->setPalette(palette);
    auto* layout = new QHBoxLayout(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* text = new QLabel(titleText_, title);
    text->setTextFormat(Qt::PlainText);
    text->setContentsMargins(15, 0, 0, 0);
    layout->addWidget(text, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    auto* icon = new QLabel(title);
    icon->setPixmap(image(titleIconFileName_));
    // The icon sits at the bottom right and the stretch before it pushes it to the right edge,
    // whatever the text's width.
    layout->addWidget(icon, 0, Qt::AlignRight | Qt::AlignBottom);

    parent->layout()->addWidget(title);
}

QWidget* SimpleTitleAreaView::createButtonBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 11, 10, 11);
    layout->setSpacing(5);
    bar->setFont(parent->font());
    // Subclasses add their buttons here; each one arrives with a minimum width from
    // setButtonLayoutData.
    createButtonsForButtonBar(bar);

    // Columns of equal width: every button as wide as the widest.
    const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
    int widest = 0;
    for (const QPushButton* button : buttons) {
        // Example: Send has a size hint of 60, which becomes 80, and Do Not Send has 95; both
        // buttons end up at least 95 wide.
        widest = std::max(widest, button->minimumWidth());
    }
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(widest);
    }
    // The parent is the content widget whose layout createContents made as a vertical box.
    static_cast<QBoxLayout*>(parent->layout())
        ->addWidget(bar, 0, Qt::AlignRight | Qt::AlignVCenter);
    return bar;
}

void SimpleTitleAreaView::setButtonLayoutData(QPushButton* button) {
    // Keeps the label readable: a label needing 95 pixels gets 95, a label needing 40 gets 80.
    button->setMinimumWidth(std::max(MINIMUM_BUTTON_WIDTH, button->sizeHint().width()));
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
