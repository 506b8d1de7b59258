#pragma once

#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace dunmerrow::lib::ui::widget {

// Buttons, groups, labels and links whose texts come from visual descriptions. Each widget is
// made in its parent first and then given its texts: a name the file lacks raises the lookup
// error with the widget already in its parent (a widget without a parent is deleted).
class VisualDescWidgetFactory {
public:
    enum class ButtonStyle { PUSH, CHECK, RADIO };

    VisualDescWidgetFactory() = delete;

    // Text, and the tooltip when the entry has one.
    static QAbstractButton* createButton(QWidget* parent, ButtonStyle style,
                                         const std::string& name);
    // Text only.
    static QGroupBox* createGroup(QWidget* parent, const std::string& name);
    // Text filled with the arguments ("{0}", "{1}" ...); tooltip unformatted.
    static QLabel* createLabel(QWidget* parent, const std::string& name,
                               const std::vector<std::optional<std::string>>& arguments);
    // Text as written, and the tooltip when the entry has one.
    static QLabel* createLabel(QWidget* parent, const std::string& name);
    // A label showing the entry's text as rich text whose links can be clicked (connect its
    // linkActivated signal); no tooltip.
    static QLabel* createLink(QWidget* parent, const std::string& name);
};

}  // namespace dunmerrow::lib::ui::widget
