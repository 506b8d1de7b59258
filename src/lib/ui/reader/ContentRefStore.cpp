/*
 * Keeps the parsed help targets keyed by reference name, admitting only complete ContentRef items
 * whose names are not yet present; lookups cast back to ContentRef.
 */
#include "lib/ui/reader/ContentRefStore.h"

#include "lib/util/ClassCastError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::reader {

std::string ContentRefStore::toString() const {
    return "ContentRefStore[ namedItemMap[" + mapText() + "] ]";
}

void ContentRefStore::addNamedItem(std::shared_ptr<nameditem::NamedItem> namedItem) {
    if (!namedItem) {
        throw util::NullPointerError("namedItem");
    }
    auto contentRef = std::dynamic_pointer_cast<ContentRef>(namedItem);
    if (!contentRef) {
        throw util::ClassCastError(namedItem->toString() + " cannot be cast to " +
                                   "com.dunmerrow.lib.ui.reader.ContentRef");
    }
    const std::optional<std::string> name = contentRef->getName();
    if (!name) {
        throw util::IllegalArgumentError("contentRef.referenceName");
    }
    if (!contentRef->getDocumentFileName()) {
        throw util::IllegalArgumentError("contentRef.documentFileName");
    }
    // Checked before emplace, which would otherwise keep the first entry silently instead of
    // failing on a repeated name.
    if (namedItemMap.contains(*name)) {
        throw util::IllegalArgumentError("contentRef already exists");
    }
    // The original NamedItem pointer is stored; getReference casts it again on each lookup.
    namedItemMap.emplace(*name, std::move(namedItem));
}

std::shared_ptr<ContentRef> ContentRefStore::getReference(const std::string& name) const {
    return std::dynamic_pointer_cast<ContentRef>(getNamedItem(name));
}

}  // namespace dunmerrow::lib::ui::reader
