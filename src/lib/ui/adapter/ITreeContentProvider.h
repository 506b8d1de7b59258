#pragma once

#include <vector>

#include "lib/ui/reader/ContentHeading.h"

namespace dunmerrow::lib::ui::adapter {

// The content of a tree view: which elements sit at the top and below each element. Elements
// are headings of a contents tree, borrowed from the provider, which keeps them alive.
class ITreeContentProvider {
public:
    using Element = const reader::ContentHeading*;

    virtual ~ITreeContentProvider() = default;

    // The top-level elements shown for that input.
    virtual std::vector<Element> getElements(Element input) const = 0;
    virtual std::vector<Element> getChildren(Element parentElement) const = 0;
    // The element's parent; what a null element means is the provider's own.
    virtual Element getParent(Element element) const = 0;
    virtual bool hasChildren(Element element) const = 0;
};

}  // namespace dunmerrow::lib::ui::adapter
