#pragma once

#include <string_view>

#include "lib/persistance/IPreferenceStore.h"

namespace dunmerrow::lib::util {

// Preference store defaults from built-in resources.
class PreferenceHelper {
public:
    PreferenceHelper() = delete;

    // Sets the store's default of every key of the properties resource `name` in the folder of
    // `location` (a dotted package name). A missing resource changes nothing; a read failure
    // raises IoError and sets no default.
    static void loadPreferenceDefaults(persistance::IPreferenceStore& store, std::string_view name,
                                       std::string_view location);
};

}  // namespace dunmerrow::lib::util
