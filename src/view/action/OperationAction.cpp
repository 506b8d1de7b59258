/*
 * Stores the operation at construction and calls it on each run. An empty operation makes run
 * throw std::bad_function_call.
 */
#include "view/action/OperationAction.h"

#include <utility>

namespace dunmerrow::maravane::view::action {

OperationAction::OperationAction(const std::string& name, std::function<void()> operation,
                                 QObject* parent)
    : VisualDescAction(name, parent), operation_(std::move(operation)) {}

void OperationAction::run() {
    operation_();
}

}  // namespace dunmerrow::maravane::view::action
