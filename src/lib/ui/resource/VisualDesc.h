#pragma once

#include <optional>
#include <string>

#include "lib/nameditem/NamedItem.h"

namespace dunmerrow::lib::ui::resource {

// The text, tooltip and pictures of one user-interface element, found by its name.
// The image names are absolute resource paths ("/image/...").
class VisualDesc : public nameditem::NamedItem {
public:
    virtual std::optional<std::string> getDisabledImageName() const = 0;
    virtual std::optional<std::string> getImageName() const = 0;
    // Caption, label, menu item, button or message; for a link entry the web address.
    virtual std::string getText() const = 0;
    virtual std::optional<std::string> getToolBarDisabledImageName() const = 0;
    virtual std::optional<std::string> getToolBarHotImageName() const = 0;
    virtual std::optional<std::string> getToolBarImageName() const = 0;
    // The shorter text of a tool-bar button, or the main text when there is none.
    virtual std::string getToolItemText() const = 0;
    // Absent when the entry has none; may be empty.
    virtual std::optional<std::string> getToolTip() const = 0;
};

}  // namespace dunmerrow::lib::ui::resource
