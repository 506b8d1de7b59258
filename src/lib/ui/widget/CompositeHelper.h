#pragma once

class QWidget;

namespace dunmerrow::lib::ui::widget {

// Enables or disables everything inside a widget.
class CompositeHelper {
public:
    CompositeHelper() = delete;

    // Sets the enabled state of every child widget, depth first in child order; the widget
    // passed in keeps its own state.
    static void setEnabled(QWidget* composite, bool enabled);
};

}  // namespace dunmerrow::lib::ui::widget
