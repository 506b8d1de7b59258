/*
 * Reuses the rest-break page's widgets for microrests. The constructor builds them from the
 * shorter microrest time lists, and the three store methods move the same six controls to and from
 * the microrest keys instead of the rest-break keys.
 */
#include "view/page/MicroRestPage.h"

#include "lib/persistance/IPreferenceStore.h"
#include "model/PreferenceKeys.h"

namespace dunmerrow::maravane::view::page {

namespace keys = model::preferencekeys;

// The base's protected default constructor builds nothing, so this call is what creates the
// widgets. Passing this class's own lists makes the combos offer these times.
MicroRestPage::MicroRestPage(QWidget* parent, const std::string& pageId) {
    createContents(parent, pageId, USAGE_TIME_LIST, REST_TIME_LIST, DELAY_TIME_LIST);
}

void MicroRestPage::getControls(lib::persistance::IPreferenceStore& store) const {
    store.setValue(keys::MICRO_RESTS_ENALED, getRestsEnabled());
    store.setValue(keys::MICRO_USAGE_TIME, getUsageTime());
    store.setValue(keys::MICRO_REST_TIME, getRestTime());
    store.setValue(keys::MICRO_DELAY_TIME, getDelayTime());
    store.setValue(keys::CAN_CANCEL_MICRO_RESTS, getCanCancelRests());
    store.setValue(keys::CAN_DELAY_MICRO_RESTS, getCanDelayRests());
}

void MicroRestPage::resetControls(const lib::persistance::IPreferenceStore& store) {
    setRestsEnabled(store.getDefaultBoolean(keys::MICRO_RESTS_ENALED));
    setUsageTime(store.getDefaultInt(keys::MICRO_USAGE_TIME));
    setRestTime(store.getDefaultInt(keys::MICRO_REST_TIME));
    // A stored value missing from the short list, such as a delay of 10, is logged by the base and
    // shows the first item, 5.
    setDelayTime(store.getDefaultInt(keys::MICRO_DELAY_TIME));
    setCanCancelRests(store.getDefaultBoolean(keys::CAN_CANCEL_MICRO_RESTS));
    setCanDelayRests(store.getDefaultBoolean(keys::CAN_DELAY_MICRO_RESTS));
}

void MicroRestPage::setControls(const lib::persistance::IPreferenceStore& store) {
    setRestsEnabled(store.getBoolean(keys::MICRO_RESTS_ENALED));
    setUsageTime(store.getInt(keys::MICRO_USAGE_TIME));
    setRestTime(store.getInt(keys::MICRO_REST_TIME));
    setDelayTime(store.getInt(keys::MICRO_DELAY_TIME));
    setCanCancelRests(store.getBoolean(keys::CAN_CANCEL_MICRO_RESTS));
    setCanDelayRests(store.getBoolean(keys::CAN_DELAY_MICRO_RESTS));
}

}  // namespace dunmerrow::maravane::view::page
