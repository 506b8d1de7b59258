#pragma once

#include <QPixmap>
#include <QString>

class QToolBar;
class QToolButton;

namespace dunmerrow::lib::ui::action {
class VisualDescAction;
}

namespace dunmerrow::lib::ui::widget {

// Puts actions on tool bars as buttons with normal, hot (under the mouse) and disabled images.
// The button's enabled state is not tied to the action's: whoever enables or disables the
// action also sets its button.
class ToolItemHelper {
public:
    ToolItemHelper() = delete;

    // A button from the action's visual description: its tool-bar images (the normal one is
    // required: NullPointerError "fileName" without it, before anything is made), the tool-item
    // text and the action's tooltip. A click runs the action, even while it is disabled.
    static QToolButton* createToolItem(QToolBar* toolBar, action::VisualDescAction* action);

    // A button with these values, taken as they are; null images are left out. Enabled.
    static QToolButton* createToolItem(QToolBar* toolBar, const QString& text, const QPixmap& image,
                                       const QPixmap& hotImage, const QPixmap& disabledImage,
                                       const QString& toolTip);
};

}  // namespace dunmerrow::lib::ui::widget
