#pragma once

namespace dunmerrow::lib::ui::resource {

// Names of the visual descriptions of the shared button texts.
struct VisualItemNames {
    VisualItemNames() = delete;

    static constexpr const char* OK_LABEL = "OkLabel";
    static constexpr const char* CANCEL_LABEL = "CancelLabel";
    static constexpr const char* HELP_LABEL = "HelpLabel";
};

}  // namespace dunmerrow::lib::ui::resource
