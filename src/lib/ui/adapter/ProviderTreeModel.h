#pragma once

#include <QAbstractItemModel>

#include <memory>
#include <vector>

#include "lib/ui/adapter/ILabelProvider.h"
#include "lib/ui/adapter/ITreeContentProvider.h"

namespace dunmerrow::lib::ui::adapter {

// A read-only, one-column item model that asks a content provider for the structure and a
// label provider for the texts and pictures. The top level is the provider's elements of the
// input; each index carries its element. The elements must not change while the model lives.
class ProviderTreeModel : public QAbstractItemModel {
public:
    using Element = ITreeContentProvider::Element;

    // NullPointerError "contentProvider" or "labelProvider" for a null provider.
    ProviderTreeModel(std::shared_ptr<const ITreeContentProvider> contentProvider,
                      std::shared_ptr<const ILabelProvider> labelProvider, Element input,
                      QObject* parent = nullptr);

    Element getInput() const { return input; }
    // The element of an index; null for the invalid index.
    Element elementAt(const QModelIndex& index) const;
    // The index of an element shown by the model; invalid when it is not among them.
    QModelIndex indexOf(Element element) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Element> childrenOf(const QModelIndex& parent) const;
    // The elements beside element (its parent's children, or the top level), with the parent.
    std::vector<Element> siblingsOf(Element element, Element& parentElement) const;

    std::shared_ptr<const ITreeContentProvider> contentProvider;
    std::shared_ptr<const ILabelProvider> labelProvider;
    Element input;
};

}  // namespace dunmerrow::lib::ui::adapter
