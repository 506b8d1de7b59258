#pragma once

#include <memory>
#include <string>

#include "lib/nameditem/NamedItemStore.h"
#include "lib/ui/reader/ContentRef.h"

namespace dunmerrow::lib::ui::reader {

// The help targets of "contentRefList.xml" by reference name.
class ContentRefStore : public nameditem::NamedItemStore {
public:
    ContentRefStore() = default;

    // "ContentRefStore[ namedItemMap[{name=item, ...}] ]"
    std::string toString() const override;

    // Checks, in order: NullPointerError "namedItem"; ClassCastError for an item that is not
    // a ContentRef; IllegalArgumentError "contentRef.referenceName" and
    // "contentRef.documentFileName" for an unset field, "contentRef already exists" for a
    // name already held.
    void addNamedItem(std::shared_ptr<nameditem::NamedItem> namedItem) override;

    // The target of that name, or null.
    std::shared_ptr<ContentRef> getReference(const std::string& name) const;
};

}  // namespace dunmerrow::lib::ui::reader
