/*
 * Serves one heading tree to tree views. The shared root keeps every heading alive, and each query
 * reads the child headings afresh and hands out borrowed raw pointers. Null elements are refused,
 * except by getParent, which maps null to the root.
 */
#include "lib/ui/adapter/TreeContentHeadingProvider.h"

#include <utility>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::adapter {

namespace {

// Pointers are copied in the heading's own order, and that order fixes the row numbers the tree
// model uses.
std::vector<ITreeContentProvider::Element> childrenOf(const reader::ContentHeading& heading) {
    std::vector<ITreeContentProvider::Element> children;
    for (const auto& child : heading.getChildHeadings()) {
        children.push_back(child.get());
    }
    return children;
}

// A null element is turned into NullPointerError "element" before anything dereferences it.
const reader::ContentHeading& required(ITreeContentProvider::Element element) {
    if (element == nullptr) {
        throw util::NullPointerError("element");
    }
    return *element;
}

}  // namespace

TreeContentHeadingProvider::TreeContentHeadingProvider(
    std::shared_ptr<reader::ContentHeading> rootHeading)
    : rootHeading(std::move(rootHeading)) {
    if (!this->rootHeading) {
        throw util::NullPointerError("rootHeading");
    }
}

std::vector<ITreeContentProvider::Element> TreeContentHeadingProvider::getElements(
    Element /*input*/) const {
    return childrenOf(*rootHeading);
}

std::vector<ITreeContentProvider::Element> TreeContentHeadingProvider::getChildren(
    Element parentElement) const {
    return childrenOf(required(parentElement));
}

ITreeContentProvider::Element TreeContentHeadingProvider::getParent(Element element) const {
    // A top-level heading's parent is the root, which ProviderTreeModel compares with its input to
    // recognise the top level.
    return element == nullptr ? rootHeading.get() : element->getParent();
}

bool TreeContentHeadingProvider::hasChildren(Element element) const {
    return !required(element).getChildHeadings().empty();
}

}  // namespace dunmerrow::lib::ui::adapter
