/*
 * Builds the rest-break settings page and moves its values between the widgets and a preference
 * store. createContents lays out a description, an on/off check box, a grid of three non-editable
 * combo boxes filled from the given time lists, and a group of two option check boxes, all inside
 * a composite owned by the parent. Times travel as the integer text of the combo items: setters
 * look the number up among the items, and getters parse the selected text back. A connection from
 * the on/off box keeps both groups enabled only while it is checked, and the destructor drops that
 * connection.
 */
#include "view/page/RestPage.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/ui/widget/CompositeHelper.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/util/ClassLogger.h"
#include "model/PreferenceKeys.h"
#include "view/page/PageLayout.h"

namespace dunmerrow::maravane::view::page {

namespace {

using Factory = lib::ui::widget::VisualDescWidgetFactory;
namespace keys = model::preferencekeys;

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.page.RestPage">;

// Combos start with nothing selected; a value appears only once a setter picks one.
QComboBox* createCombo(QWidget* parent, std::span<const int> items) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    for (int item : items) {
        combo->addItem(QString::number(item));
    }
    combo->setCurrentIndex(-1);
    return combo;
}

// Selects the item showing value, else logs "Invalid <what> time supplied [value]" and
// selects the first item.
void selectTime(QComboBox* combo, int value, const char* what) {
    // Matching is on the exact text. Value 45 finds item "45" in the usage list {120, 90, 60, 45,
    // 30} at index 3; value 40 finds nothing, so it is logged and 120 is selected.
    int index = combo->findText(QString::number(value), Qt::MatchExactly);
    if (index < 0) {
        LOG4CPLUS_WARN(logger(), "Invalid " << what << " time supplied [" << value << "]");
        index = 0;
    }
    combo->setCurrentIndex(index);
}

// Reads the number back from the selected item's text, so the value stored is the one the item
// shows.
int selectedTime(const QComboBox* combo) {
    return combo->currentText().toInt();
}

}  // namespace

// Builds the widgets from the rest-break lists. Subclasses that pass other lists use the protected
// default constructor instead.
RestPage::RestPage(QWidget* parent, const std::string& pageId) {
    createContents(parent, pageId, USAGE_TIME_LIST, REST_TIME_LIST, DELAY_TIME_LIST);
}

RestPage::~RestPage() {
    // The composite belongs to the parent and may outlive this page. Disconnecting stops the
    // toggle handler from calling reflectEnabledState on a destroyed page.
    QObject::disconnect(enabledConnection_);
}

void RestPage::createContents(QWidget* parent, const std::string& pageId,
                              std::span<const int> usageItems, std::span<const int> restItems,
                              std::span<const int> delayItems) {
    const std::size_t dot = pageId.find('.');
    const std::string prefix = dot == std::string::npos ? pageId : pageId.substr(dot + 1);

    composite_ = new QWidget(parent);
    QBoxLayout* layout = PageLayout::createColumn(composite_);

    QLabel* description = Factory::createLabel(composite_, prefix + ".Description");
    PageLayout::makeWrapping(description);
    layout->addWidget(description);

    restsEnabledButton_ =
        Factory::createButton(composite_, Factory::ButtonStyle::CHECK, prefix + ".RestsEnabled");
    layout->addWidget(restsEnabledButton_);
    // The handler's context object is composite_, so Qt also drops the connection when the
    // composite is destroyed.
    enabledConnection_ = QObject::connect(restsEnabledButton_, &QAbstractButton::toggled,
                                          composite_, [this] { reflectEnabledState(); });

    const std::string timesName = prefix + ".TimesGroup";
    timesGroup_ = Factory::createGroup(composite_, timesName);
    auto* timesLayout = new QGridLayout(timesGroup_);
    timesLayout->setContentsMargins(PageLayout::MARGIN, PageLayout::MARGIN, PageLayout::MARGIN,
                                    PageLayout::MARGIN);
    // Columns sit only a margin apart so each combo stays close to its label; rows use the page
    // spacing.
    timesLayout->setHorizontalSpacing(PageLayout::MARGIN);
    timesLayout->setVerticalSpacing(PageLayout::SPACING);
    // Each row puts a label in column 0 and a left-aligned combo in column 1, with text keys such
    // as "<prefix>.TimesGroup.UsageTime".
    const auto addRow = [&](int row, const char* name, std::span<const int> items) {
        timesLayout->addWidget(Factory::createLabel(timesGroup_, timesName + name), row, 0);
        QComboBox* combo = createCombo(timesGroup_, items);
        timesLayout->addWidget(combo, row, 1, Qt::AlignLeft);
        return combo;
    };
    usageTimeCombo_ = addRow(0, ".UsageTime", usageItems);
    restTimeCombo_ = addRow(1, ".RestTime", restItems);
    delayTimeCombo_ = addRow(2, ".DelayTime", delayItems);
    // Column 1 takes all the extra width; with AlignLeft the combos keep their own width instead
    // of stretching.
    timesLayout->setColumnStretch(1, 1);
    layout->addWidget(timesGroup_);

    const std::string optionsName = prefix + ".OptionsGroup";
    optionsGroup_ = Factory::createGroup(composite_, optionsName);
    QBoxLayout* optionsLayout = PageLayout::createColumn(optionsGroup_);
    canCancelRestsButton_ = Factory::createButton(optionsGroup_, Factory::ButtonStyle::CHECK,
                                                  optionsName + ".CanCancelRests");
    optionsLayout->addWidget(canCancelRestsButton_);
    canDelayRestsButton_ = Factory::createButton(optionsGroup_, Factory::ButtonStyle::CHECK,
                                                 optionsName + ".CanDelayRests");
    optionsLayout->addWidget(canDelayRestsButton_);
    layout->addWidget(optionsGroup_);
    layout->addStretch(1);
}

void RestPage::getControls(lib::persistance::IPreferenceStore& store) const {
    // All six keys are written every time, including the times and options while they are greyed
    // out, since turning rests off keeps their values.
    store.setValue(keys::RESTS_ENALED, getRestsEnabled());
    store.setValue(keys::USAGE_TIME, getUsageTime());
    store.setValue(keys::REST_TIME, getRestTime());
    store.setValue(keys::DELAY_TIME, getDelayTime());
    store.setValue(keys::CAN_CANCEL_RESTS, getCanCancelRests());
    store.setValue(keys::CAN_DELAY_RESTS, getCanDelayRests());
}

void RestPage::resetControls(const lib::persistance::IPreferenceStore& store) {
    setRestsEnabled(store.getDefaultBoolean(keys::RESTS_ENALED));
    setUsageTime(store.getDefaultInt(keys::USAGE_TIME));
    setRestTime(store.getDefaultInt(keys::REST_TIME));
    setDelayTime(store.getDefaultInt(keys::DELAY_TIME));
    setCanCancelRests(store.getDefaultBoolean(keys::CAN_CANCEL_RESTS));
    setCanDelayRests(store.getDefaultBoolean(keys::CAN_DELAY_RESTS));
}

void RestPage::setControls(const lib::persistance::IPreferenceStore& store) {
    setRestsEnabled(store.getBoolean(keys::RESTS_ENALED));
    setUsageTime(store.getInt(keys::USAGE_TIME));
    setRestTime(store.getInt(keys::REST_TIME));
    setDelayTime(store.getInt(keys::DELAY_TIME));
    setCanCancelRests(store.getBoolean(keys::CAN_CANCEL_RESTS));
    setCanDelayRests(store.getBoolean(keys::CAN_DELAY_RESTS));
}

bool RestPage::getCanCancelRests() const {
    return canCancelRestsButton_->isChecked();
}

bool RestPage::getCanDelayRests() const {
    return canDelayRestsButton_->isChecked();
}

int RestPage::getDelayTime() const {
    return selectedTime(delayTimeCombo_);
}

int RestPage::getRestTime() const {
    return selectedTime(restTimeCombo_);
}

bool RestPage::getRestsEnabled() const {
    return restsEnabledButton_->isChecked();
}

int RestPage::getUsageTime() const {
    return selectedTime(usageTimeCombo_);
}

void RestPage::setCanCancelRests(bool canCancelRests) {
    canCancelRestsButton_->setChecked(canCancelRests);
}

void RestPage::setCanDelayRests(bool canDelayRests) {
    canDelayRestsButton_->setChecked(canDelayRests);
}

void RestPage::setDelayTime(int delayTime) {
    selectTime(delayTimeCombo_, delayTime, "delay");
}

void RestPage::setRestTime(int restTime) {
    selectTime(restTimeCombo_, restTime, "rest");
}

void RestPage::setRestsEnabled(bool restsEnabled) {
    // setChecked emits toggled only on a change, so the explicit call below still brings the
    // groups in line when the state is unchanged, as on the first load.
    restsEnabledButton_->setChecked(restsEnabled);
    reflectEnabledState();
}

void RestPage::setUsageTime(int usageTime) {
    selectTime(usageTimeCombo_, usageTime, "usage");
}

void RestPage::reflectEnabledState() {
    const bool enabled = restsEnabledButton_->isChecked();
    lib::ui::widget::CompositeHelper::setEnabled(timesGroup_, enabled);
    lib::ui::widget::CompositeHelper::setEnabled(optionsGroup_, enabled);
}

}  // namespace dunmerrow::maravane::view::page
