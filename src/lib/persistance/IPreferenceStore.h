#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib/persistance/PropertyChangeEvent.h"

namespace dunmerrow::lib::persistance {

// A table of preference texts over a table of default texts, with typed getters and change
// events. Every single read or write of a key is atomic with respect to the others.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    // True exactly when the key's text is "true"; absent or any other text gives false.
    virtual bool getBoolean(std::string_view key) const = 0;
    // The key's text as a decimal 32-bit integer; absent or malformed gives 0.
    virtual int getInt(std::string_view key) const = 0;
    // The key's text; absent gives the empty text.
    virtual std::string getString(std::string_view key) const = 0;

    virtual bool getDefaultBoolean(std::string_view key) const = 0;
    virtual int getDefaultInt(std::string_view key) const = 0;
    virtual std::string getDefaultString(std::string_view key) const = 0;

    // True when the values table holds the key itself (not only a default).
    virtual bool contains(std::string_view key) const = 0;

    // Stores the value when it differs from the current one, marks the store as changed and
    // notifies the listeners; an equal value changes nothing.
    virtual void setValue(std::string_view key, bool value) = 0;
    virtual void setValue(std::string_view key, int value) = 0;
    virtual void setValue(std::string_view key, std::string_view value) = 0;
    // Keeps a string literal from choosing the boolean overload.
    void setValue(std::string_view key, const char* value) {
        setValue(key, std::string_view(value));
    }

    // Sets the default text of a key; raises no event.
    virtual void setDefault(std::string_view key, std::string_view value) = 0;

    virtual bool needsSaving() const = 0;

    // Listeners are held weakly, in order; an empty one is ignored, a duplicate listed once. A
    // destroyed listener is never told.
    virtual void addPropertyChangeListener(std::weak_ptr<IPropertyChangeListener> listener) = 0;
    virtual void removePropertyChangeListener(const IPropertyChangeListener* listener) = 0;
};

}  // namespace dunmerrow::lib::persistance
