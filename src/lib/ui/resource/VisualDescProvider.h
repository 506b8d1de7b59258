#pragma once

#include <memory>
#include <string>

#include "lib/ui/resource/VisualDesc.h"

namespace dunmerrow::lib::ui::resource {

// Gives visual descriptions by name.
class VisualDescProvider {
public:
    virtual ~VisualDescProvider() = default;

    // The entry of that exact name, or null when it is not held.
    virtual std::shared_ptr<const VisualDesc> getVisualDesc(const std::string& name) const = 0;
};

}  // namespace dunmerrow::lib::ui::resource
