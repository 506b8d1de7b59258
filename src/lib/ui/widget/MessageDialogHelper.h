#pragma once

#include <string>

namespace dunmerrow::lib::ui::widget {

// Modal message boxes on the active window: the message is the text of the named visual
// description, the title that of the kind's title entry ("ConfirmDialogTitle",
// "ErrorDialogTitle", "InformationDialogTitle", "QuestionDialogTitle", "WarningDialogTitle").
// Each returns when the box is closed; a missing entry raises the lookup error before any box
// opens.
class MessageDialogHelper {
public:
    MessageDialogHelper() = delete;

    // OK and Cancel; true for OK.
    static bool openConfirm(const std::string& messageName);
    static void openError(const std::string& messageName);
    static void openInformation(const std::string& messageName);
    // Yes and No; true for Yes.
    static bool openQuestion(const std::string& messageName);
    static void openWarning(const std::string& messageName);
};

}  // namespace dunmerrow::lib::ui::widget
