#pragma once

#include <functional>
#include <string>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::maravane::view::action {

// An action named after its visual description whose run() performs the one operation it was
// made with.
class OperationAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    OperationAction(const std::string& name, std::function<void()> operation,
                    QObject* parent = nullptr);

public slots:
    void run() override;

private:
    std::function<void()> operation_;
};

}  // namespace dunmerrow::maravane::view::action
