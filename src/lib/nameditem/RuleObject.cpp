/*
 * Pairs a type-erased object with its RuleClass, which alone knows how to view the object as
 * another type.
 */
#include "lib/nameditem/RuleObject.h"

#include "lib/nameditem/RuleClass.h"

namespace dunmerrow::lib::nameditem {

RuleObject::RuleObject(std::shared_ptr<void> object, std::shared_ptr<const RuleClass> type)
    : object_(std::move(object)), type_(std::move(type)) {}

std::string RuleObject::className() const {
    return type_ ? type_->name() : std::string("null");
}

std::shared_ptr<void> RuleObject::view(std::type_index type) const {
    // An empty object views as null for any type instead of reaching a class it does not have.
    if (!object_ || !type_) {
        return nullptr;
    }
    return type_->view(object_, type);
}

}  // namespace dunmerrow::lib::nameditem
