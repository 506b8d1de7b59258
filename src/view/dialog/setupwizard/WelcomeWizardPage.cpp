/*
 * Builds the setup wizard's introduction page. The constructor passes the page id to the base
 * wizard page and always sets a subtitle so the title band shows. createControl later fills the
 * page with one wrapping introduction label above a stretch.
 */
#include "view/dialog/setupwizard/WelcomeWizardPage.h"

#include <QBoxLayout>
#include <QLabel>

#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "view/page/PageLayout.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

using page::PageLayout;

WelcomeWizardPage::WelcomeWizardPage(const QString& pageName, const QString& title,
                                     const QString& description, const QPixmap& titleImage,
                                     QWidget* parent)
    : ExtWizardPage(pageName, title, titleImage, getPageId(), parent) {
    // The wizard draws the title band (title, message, image) only for a page with a subtitle.
    setSubTitle(description.isEmpty() ? QStringLiteral(" ") : description);
}

void WelcomeWizardPage::createControl() {
    // A layout already on the page means it has been built, so repeat calls return here instead of
    // building the contents a second time.
    if (layout() != nullptr) {
        return;
    }
    QBoxLayout* layout = PageLayout::createColumn(this);
    QLabel* introduction = lib::ui::widget::VisualDescWidgetFactory::createLabel(
        this, "WelcomeWizardPage.Introduction");
    PageLayout::makeWrapping(introduction);
    layout->addWidget(introduction);
    layout->addStretch(1);
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
