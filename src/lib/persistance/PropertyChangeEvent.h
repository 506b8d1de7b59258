#pragma once

#include <string>
#include <variant>

namespace dunmerrow::lib::persistance {

class IPreferenceStore;

// A typed preference value as carried by change events.
using PreferenceValue = std::variant<bool, int, std::string>;

// Text form of a preference value: "true"/"false", a decimal number, or the text itself.
std::string toText(const PreferenceValue& value);

// One changed key of a preference store.
struct PropertyChangeEvent {
    const IPreferenceStore* source;
    std::string property;
    PreferenceValue oldValue;
    PreferenceValue newValue;
};

// Receives the change events of a preference store, on the thread that changed the value.
class IPropertyChangeListener {
public:
    virtual ~IPropertyChangeListener() = default;
    virtual void propertyChange(const PropertyChangeEvent& event) = 0;
};

}  // namespace dunmerrow::lib::persistance
