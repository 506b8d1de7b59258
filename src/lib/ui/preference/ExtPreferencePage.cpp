/*
 * Builds a settings page's widgets on demand and wires its help: the page identifier given at
 * construction fixes the help target, createControl lays out the description, contents and button
 * row, and both the F1 shortcut and the Help button end in HelpContentManager.
 */
#include "lib/ui/preference/ExtPreferencePage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"

namespace dunmerrow::lib::ui::preference {

using help::HelpContentManager;

// pageIdent_ is declared before helpContentRef_, so it is already set when dereferenced here; the
// handle stays null when help is not set up or the name is unknown.
ExtPreferencePage::ExtPreferencePage(std::string pageIdent, QWidget* parent)
    : QWidget(parent),
      pageIdent_(std::move(pageIdent)),
      helpContentRef_(HelpContentManager::createHelpContentRef(*pageIdent_)) {}

ExtPreferencePage::ExtPreferencePage(QWidget* parent) : QWidget(parent) {}

void ExtPreferencePage::setDescription(const QString& description) {
    description_ = description;
    if (descriptionLabel_ != nullptr) {
        descriptionLabel_->setText(description);
        descriptionLabel_->setVisible(!description.isEmpty());
    }
}

void ExtPreferencePage::createControl() {
    if (controlCreated_) {
        return;
    }
    controlCreated_ = true;
    auto* layout = new QVBoxLayout(this);
    descriptionLabel_ = new QLabel(description_, this);
    descriptionLabel_->setTextFormat(Qt::PlainText);
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setVisible(!description_.isEmpty());
    layout->addWidget(descriptionLabel_);
    // Stretch factor 1 gives the page's contents all spare height, leaving the description and the
    // button row at their natural size.
    layout->addWidget(createContents(this), 1);

    auto* buttonRow = new QHBoxLayout();
    contributeButtons(this, buttonRow);
    // Buttons added before the stretch sit at the left of the row, Restore Defaults and Apply
    // after it at the right.
    buttonRow->addStretch(1);
    if (defaultAndApplyButtons_) {
        defaultsButton_ = new QPushButton(tr("Restore &Defaults"), this);
        applyButton_ = new QPushButton(tr("&Apply"), this);
        connect(defaultsButton_, &QPushButton::clicked, this, [this] { performDefaults(); });
        connect(applyButton_, &QPushButton::clicked, this, [this] { performApply(); });
        buttonRow->addWidget(defaultsButton_);
        buttonRow->addWidget(applyButton_);
    }
    layout->addLayout(buttonRow);

    auto* f1 = new QShortcut(QKeySequence(QKeySequence::HelpContents), this);
    // Fires while focus is on the page or on any widget inside it, not only on the page itself.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, &ExtPreferencePage::performHelp);
}

void ExtPreferencePage::contributeButtons(QWidget* parent, QBoxLayout* buttonRow) {
    if (!pageIdent_) {
        return;
    }
    helpButton_ = widget::VisualDescWidgetFactory::createButton(
        parent, widget::VisualDescWidgetFactory::ButtonStyle::PUSH, "HelpLabel");
    // The button is added to the row even when the name does not resolve and no action is attached
    // to it.
    HelpContentManager::addButtonHelpSelection(helpButton_, *pageIdent_);
    buttonRow->addWidget(helpButton_);
}

void ExtPreferencePage::performHelp() {
    HelpContentManager::performHelp(helpContentRef_);
    const QPoint centre = rect().center();
    QHelpEvent pageHelp(QEvent::WhatsThis, centre, mapToGlobal(centre));
    QCoreApplication::sendEvent(this, &pageHelp);
}

}  // namespace dunmerrow::lib::ui::preference
