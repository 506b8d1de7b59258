#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::action {

// Opens a dialog chosen by class name from a registry of dialog constructors.
class DialogOpenAction : public VisualDescAction {
    Q_OBJECT

public:
    // Makes the dialog on the given parent window (may be null).
    using DialogCreator = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

    DialogOpenAction(const std::string& name, std::string className, QObject* parent = nullptr);

    const std::string& getClassName() const { return className_; }

    // Registers (or replaces) the constructor of a dialog class; an empty creator removes it.
    // UI thread only.
    static void registerDialogClass(const std::string& className, DialogCreator creator);

public slots:
    // Makes the dialog on the active window and opens it modally. When it cannot be made (no
    // such class, the constructor fails, not a VisualDescDialog) logs "Failed to create dialog
    // instance: [<class name>]" at error level with the failure, and opens nothing.
    void run() override;

private:
    std::string className_;
};

}  // namespace dunmerrow::lib::ui::action
