/*
 * Creates Win32Interface objects through a process-wide registry that maps class names to creators
 * and remembers the first class it resolves. create reads the property, asks the registry to
 * resolve it, and calls the creator. Any exception becomes an error log and a null result. Once a
 * class is resolved, later property values are ignored until forgetResolvedClass.
 */
#include "lib/win32/Win32Factory.h"

#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/SystemProperties.h"
#include "lib/util/Throwable.h"
#include "lib/win32/Win32Impl.h"

namespace dunmerrow::lib::win32 {

namespace {

struct ResolvedClass {
    std::string name;
    Win32Factory::Creator creator;
};

// The registry and the resolved class.
class Registry {
public:
    Registry() {
        // The default class is registered up front, so create works without any
        // registerImplementation call; registering that name again replaces it.
        creators_.emplace(Win32Impl::CLASS_NAME, [] { return std::make_unique<Win32Impl>(); });
    }

    void add(std::string className, Win32Factory::Creator creator) {
        std::lock_guard lock(mutex_);
        creators_.insert_or_assign(std::move(className), std::move(creator));
    }

    // The resolved class; on first use (or after a failure) the class of that name.
    ResolvedClass resolve(const std::string& className) {
        std::lock_guard lock(mutex_);
        // Only the first lookup uses className: once X is resolved, resolve("Y") still returns X.
        // An unknown name leaves nothing resolved, so the next call looks again.
        if (!resolved_) {
            auto found = creators_.find(className);
            if (found == creators_.end()) {
                throw util::IllegalArgumentError("No implementation class " + className);
            }
            resolved_ = ResolvedClass{className, found->second};
        }
        // It is returned as a copy, so the creator runs after the lock is released.
        return *resolved_;
    }

    void forget() {
        std::lock_guard lock(mutex_);
        resolved_.reset();
    }

private:
    std::mutex mutex_;
    std::map<std::string, Win32Factory::Creator, std::less<>> creators_;
    std::optional<ResolvedClass> resolved_;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

constexpr auto& logger = util::cachedClassLogger<Win32Factory::CLASS_NAME>;

std::string describe(const std::exception& error) {
    // A cross-cast finds Throwable next to std::exception. Other exceptions are named by the
    // implementation-defined typeid name and carry no frames.
    const auto* throwable = dynamic_cast<const util::Throwable*>(&error);
    std::ostringstream text;
    text << (throwable != nullptr ? throwable->typeName() : typeid(error).name()) << ": "
         << error.what();
    if (throwable != nullptr) {
        for (const std::string& frame : throwable->frames()) {
            text << "\n\tat " << frame;
        }
    }
    return text.str();
}

}  // namespace

std::unique_ptr<Win32Interface> Win32Factory::create() {
    std::string className =
        util::SystemProperties::getProperty(PROPERTY_KEY, Win32Impl::CLASS_NAME);
    try {
        ResolvedClass resolved = registry().resolve(className);
        // The logged name is the resolved one, which can differ from the property once a class is
        // fixed.
        className = resolved.name;
        std::unique_ptr<Win32Interface> instance = resolved.creator();
        if (!instance) {
            throw util::IllegalStateError("Creator of " + className + " made no object");
        }
        return instance;
    } catch (const std::exception& error) {
        LOG4CPLUS_ERROR(logger(), "Failed to create [" << PROPERTY_KEY << "] = [" << className
                                                       << "]"
                                                       << "\n"
                                                       << describe(error));
        return nullptr;
    }
}

void Win32Factory::registerImplementation(std::string className, Creator creator) {
    if (!creator) {
        throw util::IllegalArgumentError("creator");
    }
    registry().add(std::move(className), std::move(creator));
}

void Win32Factory::forgetResolvedClass() {
    registry().forget();
}

}  // namespace dunmerrow::lib::win32
