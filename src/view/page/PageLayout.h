#pragma once

class QBoxLayout;
class QLabel;
class QWidget;

namespace dunmerrow::maravane::view::page {

// The layout shared by the settings pages: a column with margins of 5, spacing 10, and
// wrapping labels 480 pixels wide (490 less both margins).
class PageLayout {
public:
    PageLayout() = delete;

    static constexpr int MARGIN = 5;
    static constexpr int SPACING = 10;
    static constexpr int LABEL_WIDTH = 490 - 2 * MARGIN;

    // A column layout with the page's margins and spacing set on widget.
    static QBoxLayout* createColumn(QWidget* widget);
    // Makes the label wrap at the page's width, indented by indent pixels.
    static void makeWrapping(QLabel* label, int indent = 0);
};

}  // namespace dunmerrow::maravane::view::page
