#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace dunmerrow::lib::nameditem {

class RuleClass;

// An object made by a rule-driven reader, together with the registered class it was made
// from. It can be viewed as its own C++ type or as any base type its class declares.
class RuleObject {
public:
    RuleObject() = default;
    RuleObject(std::shared_ptr<void> object, std::shared_ptr<const RuleClass> type);

    // False for the empty result of a parse that made no object.
    explicit operator bool() const { return object_ != nullptr; }

    // The registered class; must not be called on an empty object.
    const RuleClass& type() const { return *type_; }
    // The registered class name, or "null" for an empty object.
    std::string className() const;
    void* get() const { return object_.get(); }

    // The object as a T (its own type or a declared base), or null when it is not one.
    template <class T>
    std::shared_ptr<T> as() const {
        return std::static_pointer_cast<T>(view(std::type_index(typeid(T))));
    }

private:
    std::shared_ptr<void> view(std::type_index type) const;

    std::shared_ptr<void> object_;
    std::shared_ptr<const RuleClass> type_;
};

}  // namespace dunmerrow::lib::nameditem
