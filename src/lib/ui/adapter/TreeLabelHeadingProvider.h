#pragma once

#include "lib/ui/adapter/ILabelProvider.h"

namespace dunmerrow::lib::ui::adapter {

// Labels of a contents tree: the heading text, no picture.
class TreeLabelHeadingProvider : public ILabelProvider {
public:
    QIcon getImage(Element element) const override;
    // The heading's text; empty for a null element or a heading without text.
    QString getText(Element element) const override;
};

}  // namespace dunmerrow::lib::ui::adapter
