/*
 * Places a hosted page's composite across the whole wizard page, using a vertical layout with no
 * margins.
 */
#include "view/dialog/setupwizard/HostedWizardPage.h"

#include <QBoxLayout>

namespace dunmerrow::maravane::view::dialog::setupwizard {

void fillWizardPage(QWidget& page, QWidget* contents) {
    // The page takes ownership of the layout; createControl's page_ check means this runs only
    // once per page.
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contents);
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
