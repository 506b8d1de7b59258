#pragma once

#include <memory>
#include <vector>

#include "lib/ui/adapter/ITreeContentProvider.h"

namespace dunmerrow::lib::ui::adapter {

// The content of one contents tree: the root's children form the top level. The tree view is
// given the root (getParent(nullptr)) as its input.
class TreeContentHeadingProvider : public ITreeContentProvider {
public:
    // NullPointerError "rootHeading" for a null root.
    explicit TreeContentHeadingProvider(std::shared_ptr<reader::ContentHeading> rootHeading);

    // The root's children, whatever the input.
    std::vector<Element> getElements(Element input) const override;
    // NullPointerError "element" for a null element.
    std::vector<Element> getChildren(Element parentElement) const override;
    // The root for a null element, else the element's parent.
    Element getParent(Element element) const override;
    // NullPointerError "element" for a null element.
    bool hasChildren(Element element) const override;

private:
    std::shared_ptr<reader::ContentHeading> rootHeading;
};

}  // namespace dunmerrow::lib::ui::adapter
