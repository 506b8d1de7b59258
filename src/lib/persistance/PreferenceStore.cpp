#include "lib/persistance/PreferenceStore.h"

#include <charconv>
#include <exception>
#include <mutex>

#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::persistance {

namespace {

const log4cplus::Logger& log() {
    static const log4cplus::Logger logger =
        util::classLogger("com.dunmerrow.lib.persistance.PreferenceStore");
    return logger;
}

const std::string* lookup(const std::map<std::string, std::string, std::less<>>& table,
                          std::string_view key) {
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string fileName) : fileName_(std::move(fileName)) {}

bool PreferenceStore::toBoolean(const std::string* text) {
    return text != nullptr && *text == "true";
}

int PreferenceStore::toInt(const std::string* text) {
    if (text == nullptr || text->empty()) {
        return 0;
    }
    int value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc() || end != last) {
        return 0;
    }
    return value;
}

template <typename Fn>
auto PreferenceStore::read(std::string_view key, bool defaultsOnly, Fn&& fn) const {
    std::shared_lock lock(mutex_);
    const std::string* text = defaultsOnly ? nullptr : lookup(values_, key);
    if (text == nullptr) {
        text = lookup(defaults_, key);
    }
    return fn(text);
}

bool PreferenceStore::getBoolean(std::string_view key) const {
    return read(key, false, &PreferenceStore::toBoolean);
}

int PreferenceStore::getInt(std::string_view key) const {
    return read(key, false, &PreferenceStore::toInt);
}

std::string PreferenceStore::getString(std::string_view key) const {
    return read(key, false, [](const std::string* text) { return text ? *text : std::string(); });
}

bool PreferenceStore::getDefaultBoolean(std::string_view key) const {
    return read(key, true, &PreferenceStore::toBoolean);
}

int PreferenceStore::getDefaultInt(std::string_view key) const {
    return read(key, true, &PreferenceStore::toInt);
}

std::string PreferenceStore::getDefaultString(std::string_view key) const {
    return read(key, true, [](const std::string* text) { return text ? *text : std::string(); });
}

bool PreferenceStore::contains(std::string_view key) const {
    std::shared_lock lock(mutex_);
    return lookup(values_, key) != nullptr;
}

void PreferenceStore::store(std::string_view key, std::string text) {
    std::unique_lock lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(text));
    dirty_ = true;
}

void PreferenceStore::setValue(std::string_view key, bool value) {
    bool old = getBoolean(key);
    if (old == value) {
        return;
    }
    store(key, value ? "true" : "false");
    firePropertyChange(key, old, value);
}

void PreferenceStore::setValue(std::string_view key, int value) {
    int old = getInt(key);
    if (old == value) {
        return;
    }
    store(key, std::to_string(value));
    firePropertyChange(key, old, value);
}

void PreferenceStore::setValue(std::string_view key, std::string_view value) {
    std::string old = getString(key);
    if (old == value) {
        return;
    }
    store(key, std::string(value));
    firePropertyChange(key, std::move(old), std::string(value));
}

void PreferenceStore::setDefault(std::string_view key, std::string_view value) {
    std::unique_lock lock(mutex_);
    defaults_.insert_or_assign(std::string(key), std::string(value));
}

bool PreferenceStore::needsSaving() const {
    std::shared_lock lock(mutex_);
    return dirty_;
}

void PreferenceStore::addPropertyChangeListener(IPropertyChangeListener* listener) {
    listeners_.add(listener);
}

void PreferenceStore::removePropertyChangeListener(IPropertyChangeListener* listener) {
    listeners_.remove(listener);
}

void PreferenceStore::setListenerErrorHandler(ListenerErrorHandler handler) {
    std::lock_guard lock(handlerMutex_);
    errorHandler_ = std::move(handler);
}

void PreferenceStore::firePropertyChange(std::string_view key, PreferenceValue oldValue,
                                         PreferenceValue newValue) {
    auto snapshot = listeners_.snapshot();
    if (snapshot->empty()) {
        return;
    }
    const PropertyChangeEvent event{this, std::string(key), std::move(oldValue),
                                    std::move(newValue)};
    for (IPropertyChangeListener* listener : *snapshot) {
        try {
            listener->propertyChange(event);
        } catch (const std::exception& error) {
            LOG4CPLUS_ERROR(log(), "Error notifying a preference change listener. key["
                                       << event.property << "] error[" << error.what() << "]");
            ListenerErrorHandler handler;
            {
                std::lock_guard lock(handlerMutex_);
                handler = errorHandler_;
            }
            if (handler) {
                handler(error);
            }
        }
    }
}

}  // namespace dunmerrow::lib::persistance
