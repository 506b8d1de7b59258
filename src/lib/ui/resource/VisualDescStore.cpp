/*
 * Enforces the store's invariants at insertion: addNamedItem is the only method here that fills
 * namedItemMap, and it rejects a bad item before touching the map. Lookups cast the base store's
 * item back down to VisualDesc.
 */
#include "lib/ui/resource/VisualDescStore.h"

#include "lib/util/ClassCastError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::resource {

std::string VisualDescStore::toString() const {
    return "VisualDescStore[ namedItemMap[" + mapText() + "] ]";
}

void VisualDescStore::addNamedItem(std::shared_ptr<nameditem::NamedItem> namedItem) {
    if (!namedItem) {
        throw util::NullPointerError("namedItem");
    }
    // The cast keeps shared ownership; a null result means some other NamedItem subtype.
    auto value = std::dynamic_pointer_cast<VisualDesc>(namedItem);
    if (!value) {
        throw util::ClassCastError("namedItem is not a VisualDesc: " + namedItem->toString());
    }
    const std::optional<std::string> name = value->getName();
    if (!name) {
        throw util::IllegalArgumentError("value.name");
    }
    // A text is never set empty, so an empty one is one that was never set.
    if (value->getText().empty()) {
        throw util::IllegalArgumentError("value.text");
    }
    // try_emplace does not move from namedItem when the key is already held, so on a duplicate the
    // first entry stays and the call throws.
    if (!namedItemMap.try_emplace(*name, std::move(namedItem)).second) {
        throw util::IllegalArgumentError("value already exists");
    }
}

std::shared_ptr<const VisualDesc> VisualDescStore::getVisualDesc(const std::string& name) const {
    return std::dynamic_pointer_cast<const VisualDesc>(getNamedItem(name));
}

}  // namespace dunmerrow::lib::ui::resource
