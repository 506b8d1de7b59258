#pragma once

namespace dunmerrow::lib::persistance {
class PreferenceStore;
}

namespace dunmerrow::lib::ui::widget {

// The error box shown when a preference change listener fails.
class PreferenceErrorBox {
public:
    PreferenceErrorBox() = delete;

    static constexpr const char* TITLE = "Error";
    static constexpr const char* MESSAGE =
        "Error notifying a preference change listener. Check the log for details.";

    // Makes the store show the box (on the UI thread) for every failed listener. The store
    // still logs the failure and tells the other listeners.
    static void install(persistance::PreferenceStore& store);

    // Shows the modal critical box; returns when it is closed. UI thread only.
    static void show();
};

}  // namespace dunmerrow::lib::ui::widget
