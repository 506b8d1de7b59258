#pragma once

class QDialog;
class QDialogButtonBox;
class QFrame;
class QVBoxLayout;
class QWidget;

namespace dunmerrow::lib::ui::widget {

// The pieces every dialog of the program is built from: one-column layouts, separator lines
// and the button bar under the contents.
class DialogLayoutHelper {
public:
    // Margins of the button bar, on each side.
    static constexpr int BUTTON_BAR_MARGIN = 8;

    DialogLayoutHelper() = delete;

    // A one-column layout on widget with the margin on each side and the spacing between rows;
    // none of either by default.
    static QVBoxLayout* createColumn(QWidget* widget, int margin = 0, int spacing = 0);

    // A sunken horizontal line in parent; the caller places it.
    static QFrame* createSeparator(QWidget* parent);

    // An empty button bar in parent; the caller adds the buttons and places it. With a dialog
    // its accept and reject roles accept and reject that dialog.
    static QDialogButtonBox* createButtonBar(QWidget* parent, QDialog* roleTarget = nullptr);
};

}  // namespace dunmerrow::lib::ui::widget
