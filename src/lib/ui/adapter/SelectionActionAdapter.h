#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

namespace dunmerrow::lib::ui::adapter {

// Runs an action when a widget is selected (a button clicked, a menu item chosen). The action
// runs even while it is disabled: its owner enables and disables the widget itself.
class SelectionActionAdapter : public QObject {
    Q_OBJECT

public:
    // NullPointerError "action" for a null action. The adapter does not own the action.
    explicit SelectionActionAdapter(QAction* action, QObject* parent = nullptr);

    virtual QAction* getAction() const;

public slots:
    // Runs the action; does nothing once the action is gone.
    virtual void widgetSelected();

private:
    QPointer<QAction> action_;
};

}  // namespace dunmerrow::lib::ui::adapter
