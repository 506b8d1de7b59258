/*
 * Builds the usage page: two radio choices, each followed by an indented wrapping explanation.
 * They map to a single boolean preference, where a checked activity button means true and the
 * period button means false.
 */
#include "view/page/UsagePage.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "model/PreferenceKeys.h"
#include "view/page/PageLayout.h"

namespace dunmerrow::maravane::view::page {

namespace {
using Factory = lib::ui::widget::VisualDescWidgetFactory;
namespace keys = model::preferencekeys;
// Pixels each explanation is indented so it sits under its button's text. The label then becomes
// PageLayout::LABEL_WIDTH + 15 = 495 pixels wide.
constexpr int LABEL_INDENT = 15;
}  // namespace

UsagePage::UsagePage(QWidget* parent) {
    createContents(parent);
}

void UsagePage::createContents(QWidget* parent) {
    composite_ = new QWidget(parent);
    QBoxLayout* layout = PageLayout::createColumn(composite_);
    const std::string prefix = std::string(PAGE_ID) + ".";

    activityButton_ =
        Factory::createButton(composite_, Factory::ButtonStyle::RADIO, prefix + "ActivityButton");
    layout->addWidget(activityButton_);
    QLabel* activityLabel = Factory::createLabel(composite_, prefix + "ActivityLabel");
    PageLayout::makeWrapping(activityLabel, LABEL_INDENT);
    layout->addWidget(activityLabel);

    periodButton_ =
        Factory::createButton(composite_, Factory::ButtonStyle::RADIO, prefix + "PeriodButton");
    layout->addWidget(periodButton_);
    QLabel* periodLabel = Factory::createLabel(composite_, prefix + "PeriodLabel");
    PageLayout::makeWrapping(periodLabel, LABEL_INDENT);
    layout->addWidget(periodLabel);
    layout->addStretch(1);
}

// The store gets true only when the activity button is checked; choosing the period button writes
// false.
void UsagePage::getControls(lib::persistance::IPreferenceStore& store) const {
    store.setValue(keys::ACCOUNT_FOR_INACTIVITY, getAccountForInactivity());
}

void UsagePage::resetControls(const lib::persistance::IPreferenceStore& store) {
    setAccountForInactivity(store.getDefaultBoolean(keys::ACCOUNT_FOR_INACTIVITY));
}

void UsagePage::setControls(const lib::persistance::IPreferenceStore& store) {
    setAccountForInactivity(store.getBoolean(keys::ACCOUNT_FOR_INACTIVITY));
}

// Reading only the activity button is enough, because the setter checks exactly one of the two.
bool UsagePage::getAccountForInactivity() const {
    return activityButton_->isChecked();
}

void UsagePage::setAccountForInactivity(bool accountForInactivity) {
    // Both buttons are set, so after a load exactly one is checked. For example, false clears the
    // activity button and checks the period button.
    activityButton_->setChecked(accountForInactivity);
    periodButton_->setChecked(!accountForInactivity);
}

}  // namespace dunmerrow::maravane::view::page
