#pragma once

#include <memory>
#include <string>

#include "lib/nameditem/NamedItem.h"

namespace dunmerrow::lib::nameditem {

// Gives items by name.
class NamedItemProvider {
public:
    virtual ~NamedItemProvider() = default;

    // The item of that name, or null.
    virtual std::shared_ptr<NamedItem> getNamedItem(const std::string& name) const = 0;
};

}  // namespace dunmerrow::lib::nameditem
