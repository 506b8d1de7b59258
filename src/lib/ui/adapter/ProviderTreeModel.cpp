/*
 * Implements the item model by asking the content provider afresh on every call. Rows come from
 * getElements(input) at the top level and from getChildren below it, and each index stores its
 * element pointer so that elementAt can read it back. parent and indexOf work out a row by finding
 * the element among its siblings, so row numbers follow the order in which the provider returns
 * elements. Nothing is cached, so every call costs a provider query.
 */
#include "lib/ui/adapter/ProviderTreeModel.h"

#include <algorithm>
#include <utility>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::adapter {

ProviderTreeModel::ProviderTreeModel(std::shared_ptr<const ITreeContentProvider> contentProvider,
                                     std::shared_ptr<const ILabelProvider> labelProvider,
                                     Element input, QObject* parent)
    : QAbstractItemModel(parent),
      contentProvider(std::move(contentProvider)),
      labelProvider(std::move(labelProvider)),
      input(input) {
    // The check reads the members through this-> because the parameters were moved from and are
    // empty by now.
    if (!this->contentProvider) {
        throw util::NullPointerError("contentProvider");
    }
    if (!this->labelProvider) {
        throw util::NullPointerError("labelProvider");
    }
}

ProviderTreeModel::Element ProviderTreeModel::elementAt(const QModelIndex& index) const {
    // An index from another model carries a pointer of another kind, so it is treated like the
    // root instead of being cast.
    if (!index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<Element>(index.internalPointer());
}

std::vector<ProviderTreeModel::Element> ProviderTreeModel::childrenOf(
    const QModelIndex& parent) const {
    const Element element = elementAt(parent);
    // A null element stands for the invisible root, so the invalid index maps to the input's
    // top-level elements.
    return element == nullptr ? contentProvider->getElements(input)
                              : contentProvider->getChildren(element);
}

std::vector<ProviderTreeModel::Element> ProviderTreeModel::siblingsOf(
    Element element, Element& parentElement) const {
    parentElement = contentProvider->getParent(element);
    // A null parent, or one equal to the input, puts the element at the top level. The out
    // parameter is then cleared, so callers see null for the root just as elementAt gives it.
    if (parentElement == nullptr || parentElement == input) {
        parentElement = nullptr;
        return contentProvider->getElements(input);
    }
    return contentProvider->getChildren(parentElement);
}

QModelIndex ProviderTreeModel::indexOf(Element element) const {
    if (element == nullptr || element == input) {
        return {};
    }
    Element parentElement = nullptr;
    const std::vector<Element> siblings = siblingsOf(element, parentElement);
    const auto found = std::find(siblings.begin(), siblings.end(), element);
    if (found == siblings.end()) {
        return {};
    }
    // The check recurses upwards, so an element counts as shown only if each of its ancestors is
    // also found among its own siblings, up to the top level.
    if (parentElement != nullptr && !indexOf(parentElement).isValid()) {
        return {};
    }
    // The row is the element's position among its siblings; for example, the third child gets row
    // 2. The const_cast only stores the pointer in the index, and elementAt hands it back as
    // const.
    return createIndex(static_cast<int>(found - siblings.begin()), 0,
                       const_cast<reader::ContentHeading*>(element));
}

QModelIndex ProviderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 exists, so a negative row or a parent in another column gives no index.
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0)) {
        return {};
    }
    const std::vector<Element> children = childrenOf(parent);
    // The row is non-negative here, so the unsigned comparison only rejects rows past the end.
    if (static_cast<std::size_t>(row) >= children.size()) {
        return {};
    }
    return createIndex(row, 0, const_cast<reader::ContentHeading*>(children[row]));
}

QModelIndex ProviderTreeModel::parent(const QModelIndex& child) const {
    const Element element = elementAt(child);
    if (element == nullptr) {
        return {};
    }
    // This uses the same top-level rule as siblingsOf: a child of the input gets the invalid index
    // as its parent.
    Element parentElement = contentProvider->getParent(element);
    if (parentElement == nullptr || parentElement == input) {
        return {};
    }
    Element grandParent = nullptr;
    // The parent's own row is its position among its siblings, found the same way indexOf finds
    // it.
    const std::vector<Element> siblings = siblingsOf(parentElement, grandParent);
    const auto found = std::find(siblings.begin(), siblings.end(), parentElement);
    if (found == siblings.end()) {
        return {};
    }
    return createIndex(static_cast<int>(found - siblings.begin()), 0,
                       const_cast<reader::ContentHeading*>(parentElement));
}

int ProviderTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) {
        return 0;
    }
    return static_cast<int>(childrenOf(parent).size());
}

int ProviderTreeModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

bool ProviderTreeModel::hasChildren(const QModelIndex& parent) const {
    const Element element = elementAt(parent);
    if (element == nullptr) {
        // The invalid index is the root, which has children when the top level is not empty. A
        // valid index from another model gives false.
        return !parent.isValid() && !contentProvider->getElements(input).empty();
    }
    // The provider is asked directly, so the children list is not built just to test it.
    return parent.column() == 0 && contentProvider->hasChildren(element);
}

QVariant ProviderTreeModel::data(const QModelIndex& index, int role) const {
    const Element element = elementAt(index);
    if (element == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return labelProvider->getText(element);
    }
    if (role == Qt::DecorationRole) {
        const QIcon image = labelProvider->getImage(element);
        // A null icon becomes an empty QVariant, so the view draws no decoration.
        return image.isNull() ? QVariant() : QVariant(image);
    }
    return {};
}

Qt::ItemFlags ProviderTreeModel::flags(const QModelIndex& index) const {
    // Items are enabled and selectable but never editable, which keeps the model read-only.
    return elementAt(index) == nullptr ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace dunmerrow::lib::ui::adapter
