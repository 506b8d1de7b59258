#pragma once

#include <optional>
#include <string>

namespace dunmerrow::lib::nameditem {

// An item that is found by its name.
class NamedItem {
public:
    virtual ~NamedItem() = default;

    // The name the item is found by; absent while it has not been set.
    virtual std::optional<std::string> getName() const = 0;

    // Text form of the item, used in the text form of the stores.
    virtual std::string toString() const = 0;
};

}  // namespace dunmerrow::lib::nameditem
