/*
 * Gives a preference value the same text form the store writes; the visitor's overload is chosen
 * by the type the variant holds, so true becomes "true" and 42 becomes "42".
 */
#include "lib/persistance/PropertyChangeEvent.h"

namespace dunmerrow::lib::persistance {

std::string toText(const PreferenceValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace dunmerrow::lib::persistance
