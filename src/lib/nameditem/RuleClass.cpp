/*
 * Makes objects of a registered class, converts them to the base types it declares, and finds
 * named methods in the maps that a Builder filled.
 */
#include "lib/nameditem/RuleClass.h"

namespace dunmerrow::lib::nameditem {

RuleObject RuleClass::create() const {
    // shared_from_this works because Builder creates every RuleClass inside a shared_ptr; each
    // object made here keeps its class alive.
    return RuleObject(factory_(), shared_from_this());
}

std::shared_ptr<void> RuleClass::view(const std::shared_ptr<void>& object,
                                      std::type_index type) const {
    if (type == type_) {
        return object;
    }
    auto base = bases_.find(type);
    return base == bases_.end() ? nullptr : base->second(object);
}

const RuleClass::TextMethod* RuleClass::textMethod(const std::string& name) const {
    auto found = textMethods_.find(name);
    return found == textMethods_.end() ? nullptr : &found->second;
}

const RuleClass::ObjectMethod* RuleClass::objectMethod(const std::string& name) const {
    auto found = objectMethods_.find(name);
    return found == objectMethods_.end() ? nullptr : &found->second;
}

}  // namespace dunmerrow::lib::nameditem
