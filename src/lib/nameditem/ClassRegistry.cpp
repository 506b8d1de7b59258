/*
 * Keeps registered rule classes by name behind a reader-writer lock, so lookups can run side by
 * side while registration takes exclusive access.
 */
#include "lib/nameditem/ClassRegistry.h"

#include <mutex>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::nameditem {

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(std::shared_ptr<const RuleClass> type) {
    if (!type) {
        throw util::NullPointerError("type");
    }
    std::unique_lock lock(mutex_);
    classes_[type->name()] = std::move(type);
}

std::shared_ptr<const RuleClass> ClassRegistry::find(const std::string& name) const {
    std::shared_lock lock(mutex_);
    auto found = classes_.find(name);
    // The returned shared pointer keeps the class alive even if a later add replaces it under the
    // same name.
    return found == classes_.end() ? nullptr : found->second;
}

}  // namespace dunmerrow::lib::nameditem
