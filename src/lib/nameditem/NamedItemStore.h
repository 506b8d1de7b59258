#pragma once

#include <map>
#include <memory>
#include <string>

#include "lib/nameditem/NamedItem.h"

namespace dunmerrow::lib::nameditem {

// Items kept by name. Subclasses check each item in addNamedItem and put it into the map.
class NamedItemStore {
public:
    virtual ~NamedItemStore() = default;
    NamedItemStore(const NamedItemStore&) = delete;
    NamedItemStore& operator=(const NamedItemStore&) = delete;

    // "NamedItemStore[ namedItemMap[{name=item, ...}] ]"
    virtual std::string toString() const;

    virtual void addNamedItem(std::shared_ptr<NamedItem> namedItem) = 0;

    // The item of that exact (case-sensitive) name, or null.
    virtual std::shared_ptr<NamedItem> getNamedItem(const std::string& name) const;

protected:
    NamedItemStore() = default;

    // "{name=item, ...}" in name order.
    std::string mapText() const;

    std::map<std::string, std::shared_ptr<NamedItem>> namedItemMap;
};

}  // namespace dunmerrow::lib::nameditem
