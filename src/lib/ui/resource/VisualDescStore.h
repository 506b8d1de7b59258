#pragma once

#include <memory>
#include <string>

#include "lib/nameditem/NamedItemStore.h"
#include "lib/ui/resource/VisualDesc.h"

namespace dunmerrow::lib::ui::resource {

// The visual descriptions of the user-interface text file, by name. Every item held is a
// VisualDesc with a name and a text, and no two share a name.
class VisualDescStore : public nameditem::NamedItemStore {
public:
    VisualDescStore() = default;

    // "VisualDescStore[ namedItemMap[{name=item, ...}] ]"
    std::string toString() const override;

    // Checks, in this order: null (NullPointerError "namedItem"); not a VisualDesc
    // (ClassCastError); no name (IllegalArgumentError "value.name"); no text ("value.text");
    // a name already held ("value already exists").
    void addNamedItem(std::shared_ptr<nameditem::NamedItem> namedItem) override;

    // The entry of that exact name, or null.
    virtual std::shared_ptr<const VisualDesc> getVisualDesc(const std::string& name) const;
};

}  // namespace dunmerrow::lib::ui::resource
