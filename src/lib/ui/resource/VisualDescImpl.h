/*
 * A mutable VisualDesc: a default constructor leaves all nine optional fields absent, and setters
 * fill them one by one. Only setName and setText check their input; getters return copies of the
 * fields, and getText and getToolItemText turn absence into an empty string. The setters are
 * virtual, so a subclass can intercept each assignment.
 */
#pragma once

#include <optional>
#include <string>

#include "lib/ui/resource/VisualDesc.h"

namespace dunmerrow::lib::ui::resource {

// A visual description as the reader builds it: made empty, then filled through the setters.
class VisualDescImpl : public VisualDesc {
public:
    // getName() is absent and getText() is "" until the matching setter succeeds.
    VisualDescImpl() = default;

    // "VisualDescImpl[ name[...] text[...] ... ]", absent fields as "null".
    std::string toString() const override;

    std::optional<std::string> getDisabledImageName() const override { return disabledImageName; }
    std::optional<std::string> getImageName() const override { return imageName; }
    std::optional<std::string> getName() const override { return name; }
    // Empty while no text has been set.
    std::string getText() const override { return text.value_or(std::string()); }
    std::optional<std::string> getToolBarDisabledImageName() const override {
        return toolBarDisabledImageName;
    }
    std::optional<std::string> getToolBarHotImageName() const override {
        return toolBarHotImageName;
    }
    std::optional<std::string> getToolBarImageName() const override { return toolBarImageName; }
    std::string getToolItemText() const override;
    std::optional<std::string> getToolTip() const override { return toolTip; }

    virtual void setDisabledImageName(std::optional<std::string> value);
    virtual void setImageName(std::optional<std::string> value);
    // Absent: NullPointerError "name"; empty: IllegalArgumentError "name".
    virtual void setName(std::optional<std::string> value);
    // Absent: NullPointerError "text"; empty: IllegalArgumentError "text".
    virtual void setText(std::optional<std::string> value);
    virtual void setToolBarDisabledImageName(std::optional<std::string> value);
    virtual void setToolBarHotImageName(std::optional<std::string> value);
    virtual void setToolBarImageName(std::optional<std::string> value);
    virtual void setToolItemText(std::optional<std::string> value);
    virtual void setToolTip(std::optional<std::string> value);

private:
    // Never empty once set; it stays absent until setName is called.
    std::optional<std::string> name;
    // Never empty once set; getText maps absence to "".
    std::optional<std::string> text;
    // When present, even empty, it replaces text in getToolItemText.
    std::optional<std::string> toolItemText;
    // Absent and empty are kept apart here.
    std::optional<std::string> toolTip;
    // The image names are stored without checks; an absent value clears a name set earlier.
    std::optional<std::string> imageName;
    std::optional<std::string> disabledImageName;
    std::optional<std::string> toolBarImageName;
    std::optional<std::string> toolBarHotImageName;
    std::optional<std::string> toolBarDisabledImageName;
};

}  // namespace dunmerrow::lib::ui::resource
