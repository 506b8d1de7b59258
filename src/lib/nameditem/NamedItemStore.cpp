/*
 * Keeps named items in a sorted map, giving lookup by exact name and a text form that lists every
 * entry.
 */
#include "lib/nameditem/NamedItemStore.h"

namespace dunmerrow::lib::nameditem {

std::string NamedItemStore::toString() const {
    return "NamedItemStore[ namedItemMap[" + mapText() + "] ]";
}

std::shared_ptr<NamedItem> NamedItemStore::getNamedItem(const std::string& name) const {
    auto found = namedItemMap.find(name);
    return found == namedItemMap.end() ? nullptr : found->second;
}

std::string NamedItemStore::mapText() const {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, item] : namedItemMap) {
        if (!first) {
            text += ", ";
        }
        first = false;
        // Null entries print as "null": items a and b, with b null, give "{a=A, b=null}", where A
        // is a's own text form.
        text += name + "=" + (item ? item->toString() : "null");
    }
    return text + "}";
}

}  // namespace dunmerrow::lib::nameditem
