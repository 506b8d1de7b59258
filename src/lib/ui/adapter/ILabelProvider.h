#pragma once

#include <QIcon>
#include <QString>

#include "lib/ui/adapter/ITreeContentProvider.h"

namespace dunmerrow::lib::ui::adapter {

// The text and picture shown for each element of a tree view.
class ILabelProvider {
public:
    using Element = ITreeContentProvider::Element;

    virtual ~ILabelProvider() = default;

    // A null icon when the element has no picture.
    virtual QIcon getImage(Element element) const = 0;
    virtual QString getText(Element element) const = 0;
};

}  // namespace dunmerrow::lib::ui::adapter
