/*
 * Setters and derived text for VisualDescImpl. name and text pass through required, so once set
 * they are never empty; the other seven fields are stored as given, and an absent value clears
 * them. getToolItemText falls back to the text, and toString lists every field in a fixed order
 * with absent ones shown as "null".
 */
#include "lib/ui/resource/VisualDescImpl.h"

#include <utility>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::resource {

namespace {

std::string orNull(const std::optional<std::string>& value) {
    // A field that really holds the string "null" prints the same as an absent one.
    return value ? *value : std::string("null");
}

// A required, non-empty text; the error message names the field.
std::string required(std::optional<std::string> value, const char* field) {
    // Throwing before assignment leaves the field's previous value unchanged.
    if (!value) {
        throw util::NullPointerError(field);
    }
    if (value->empty()) {
        throw util::IllegalArgumentError(field);
    }
    return std::move(*value);
}

}  // namespace

std::string VisualDescImpl::toString() const {
    const std::optional<std::string> shownToolItemText =
        toolItemText ? toolItemText : text;  // as getToolItemText, but keeps "null"
    return "VisualDescImpl[ name[" + orNull(name) + "] text[" + orNull(text) + "] toolItemText[" +
           orNull(shownToolItemText) + "] toolTip[" + orNull(toolTip) + "] imageName[" +
           orNull(imageName) + "] disabledImageName[" + orNull(disabledImageName) +
           "] toolBarImageName[" + orNull(toolBarImageName) + "] toolBarHotImageName[" +
           orNull(toolBarHotImageName) + "] toolBarDisabledImageName[" +
           orNull(toolBarDisabledImageName) + "] ]";
}

std::string VisualDescImpl::getToolItemText() const {
    // A tool-item text that is present but empty wins over the main text, and returns "".
    return toolItemText ? *toolItemText : getText();
}

void VisualDescImpl::setDisabledImageName(std::optional<std::string> value) {
    disabledImageName = std::move(value);
}

void VisualDescImpl::setImageName(std::optional<std::string> value) {
    imageName = std::move(value);
}

void VisualDescImpl::setName(std::optional<std::string> value) {
    name = required(std::move(value), "name");
}

void VisualDescImpl::setText(std::optional<std::string> value) {
    text = required(std::move(value), "text");
}

void VisualDescImpl::setToolBarDisabledImageName(std::optional<std::string> value) {
    toolBarDisabledImageName = std::move(value);
}

void VisualDescImpl::setToolBarHotImageName(std::optional<std::string> value) {
    toolBarHotImageName = std::move(value);
}

void VisualDescImpl::setToolBarImageName(std::optional<std::string> value) {
    toolBarImageName = std::move(value);
}

void VisualDescImpl::setToolItemText(std::optional<std::string> value) {
    toolItemText = std::move(value);
}

void VisualDescImpl::setToolTip(std::optional<std::string> value) {
    toolTip = std::move(value);
}

}  // namespace dunmerrow::lib::ui::resource
