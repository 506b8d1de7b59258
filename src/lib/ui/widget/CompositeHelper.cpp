#include "lib/ui/widget/CompositeHelper.h"

#include <QWidget>

namespace dunmerrow::lib::ui::widget {

void CompositeHelper::setEnabled(QWidget* composite, bool enabled) {
    const auto children = composite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Top-level children (dialogs parented here) are windows of their own.
        if (child->isWindow()) {
            continue;
        }
        child->setEnabled(enabled);
        setEnabled(child, enabled);
    }
}

}  // namespace dunmerrow::lib::ui::widget
