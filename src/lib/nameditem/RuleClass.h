#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "lib/nameditem/RuleObject.h"
#include "lib/util/ClassCastError.h"

namespace dunmerrow::lib::nameditem {

// A class that rule files may create by name: how to make an object of it, the base types
// it may be passed as, its text methods (for call-method-rule) and its object methods (for
// set-next-rule). Immutable once built; define one with RuleClass::define<T>(name).
class RuleClass : public std::enable_shared_from_this<RuleClass> {
public:
    using TextMethod = std::function<void(void* self, const std::string& text)>;
    using ObjectMethod = std::function<void(void* self, const RuleObject& argument)>;

    template <class T>
    class Builder;

    // Starts the description of class T, made with its no-argument constructor, under the
    // full dotted name that rule files use ("com.dunmerrow.lib.ui.reader.ContentHeading").
    template <class T>
    static Builder<T> define(std::string name);

    const std::string& name() const { return name_; }

    // A new object of this class.
    RuleObject create() const;

    // The object (made by this class) viewed as `type`, or null when it is not one.
    std::shared_ptr<void> view(const std::shared_ptr<void>& object, std::type_index type) const;

    // The method of that name, or null.
    const TextMethod* textMethod(const std::string& name) const;
    const ObjectMethod* objectMethod(const std::string& name) const;

private:
    using Factory = std::function<std::shared_ptr<void>()>;
    using Caster = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;

    RuleClass(std::string name, std::type_index type, Factory factory)
        : name_(std::move(name)), type_(type), factory_(std::move(factory)) {}

    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::unordered_map<std::type_index, Caster> bases_;
    std::map<std::string, TextMethod> textMethods_;
    std::map<std::string, ObjectMethod> objectMethods_;
};

template <class T>
class RuleClass::Builder {
public:
    explicit Builder(std::string name)
        : type_(new RuleClass(std::move(name), std::type_index(typeid(T)), [] {
              return std::static_pointer_cast<void>(std::make_shared<T>());
          })) {}

    // Objects of this class may be passed where a Base is expected.
    template <class Base>
    Builder& as() {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
        type_->bases_[std::type_index(typeid(Base))] = [](const std::shared_ptr<void>& object) {
            std::shared_ptr<Base> base = std::static_pointer_cast<T>(object);
            return std::static_pointer_cast<void>(base);
        };
        return *this;
    }

    // A method called with one text: a member function of T taking a string, or any callable
    // taking (T&, const std::string&).
    template <class F>
    Builder& text(std::string name, F method) {
        type_->textMethods_[std::move(name)] = [method](void* self, const std::string& value) {
            std::invoke(method, *static_cast<T*>(self), value);
        };
        return *this;
    }

    // A method called with another object as a std::shared_ptr<Arg>: a member function, or
    // (with Arg given) any callable taking (T&, std::shared_ptr<Arg>). An argument that is not
    // an Arg fails with ClassCastError.
    template <class Arg, class F>
    Builder& object(std::string name, F method) {
        return addObjectMethod<Arg>(std::move(name), std::move(method));
    }
    template <class C, class Arg>
    Builder& object(std::string name, void (C::*method)(std::shared_ptr<Arg>)) {
        return addObjectMethod<Arg>(std::move(name), method);
    }

    std::shared_ptr<const RuleClass> build() { return std::move(type_); }

private:
    template <class Arg, class F>
    Builder& addObjectMethod(std::string name, F method) {
        std::string className = type_->name_;
        type_->objectMethods_[name] = [method, name, className](void* self,
                                                                const RuleObject& argument) {
            std::shared_ptr<Arg> value = argument.as<Arg>();
            if (!value) {
                throw util::ClassCastError(argument.className() + " is not a valid argument of " +
                                           className + "." + name);
            }
            std::invoke(method, *static_cast<T*>(self), std::move(value));
        };
        return *this;
    }
    std::shared_ptr<RuleClass> type_;
};

template <class T>
RuleClass::Builder<T> RuleClass::define(std::string name) {
    return Builder<T>(std::move(name));
}

}  // namespace dunmerrow::lib::nameditem
