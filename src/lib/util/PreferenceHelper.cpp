/*
 * Loads a properties resource through PropertiesHelper::loadResource and sets each entry as the
 * store's default for that key; an empty result returns without touching the store.
 */
#include "lib/util/PreferenceHelper.h"

#include "lib/util/PropertiesHelper.h"

namespace dunmerrow::lib::util {

void PreferenceHelper::loadPreferenceDefaults(persistance::IPreferenceStore& store,
                                              std::string_view name, std::string_view location) {
    auto properties = PropertiesHelper::loadResource(name, location);
    if (!properties) {
        return;
    }
    for (const auto& [key, value] : properties->entries()) {
        store.setDefault(key, value);
    }
}

}  // namespace dunmerrow::lib::util
