/*
 * A wizard page that resolves its help target once, at construction, and opens it through
 * performHelp on F1 or when its wizard asks for help.
 */
#include "lib/ui/wizard/ExtWizardPage.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWizard>

#include <utility>

#include "lib/ui/help/HelpContentManager.h"

namespace dunmerrow::lib::ui::wizard {

using help::HelpContentManager;

ExtWizardPage::ExtWizardPage(const QString& pageName, const QString& title,
                             const QPixmap& titleImage, std::string pageIdent, QWidget* parent)
    : QWizardPage(parent),
      helpContentRef_(HelpContentManager::createHelpContentRef(pageIdent)),
      pageIdent_(std::move(pageIdent)) {
    setObjectName(pageName);
    setTitle(title);
    setPixmap(QWizard::LogoPixmap, titleImage);
    auto* f1 = new QShortcut(QKeySequence(QKeySequence::HelpContents), this);
    // The shortcut fires only while focus is inside this page, so only the current page responds.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, &ExtWizardPage::performHelp);
}

void ExtWizardPage::performHelp() {
    HelpContentManager::performHelp(helpContentRef_);
}

}  // namespace dunmerrow::lib::ui::wizard
