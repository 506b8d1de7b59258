#pragma once

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

#include "lib/nameditem/RuleClass.h"

namespace dunmerrow::lib::nameditem {

// The classes that rule files may create, by full dotted class name. Thread-safe.
class ClassRegistry {
public:
    ClassRegistry() = default;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // The registry that the program's readers use; each reader registers its own classes.
    static ClassRegistry& global();

    // Adds a class, replacing one of the same name.
    void add(std::shared_ptr<const RuleClass> type);
    template <class T>
    void add(RuleClass::Builder<T>& builder) {
        add(builder.build());
    }
    template <class T>
    void add(RuleClass::Builder<T>&& builder) {
        add(builder.build());
    }

    // The class of that name, or null.
    std::shared_ptr<const RuleClass> find(const std::string& name) const;

private:
    mutable std::shared_mutex mutex_;
    std::map<std::string, std::shared_ptr<const RuleClass>> classes_;
};

}  // namespace dunmerrow::lib::nameditem
