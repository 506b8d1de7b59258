#pragma once

#include <string>
#include <string_view>

#include "lib/util/StringTypeSafeEnum.h"

namespace dunmerrow::maravane::model::scheduler {

// The kind of pause. Exactly three values exist; compare them by address.
class RestType final : public lib::util::StringTypeSafeEnum {
public:
    static const RestType NONE;
    static const RestType REST;
    static const RestType MICRO_REST;

    // The value's fixed name, also the key (or stem of keys) of its visual descriptions.
    std::string getName() const { return toString(); }
    // The same text without a copy.
    constexpr std::string_view nameView() const { return name(); }

private:
    constexpr explicit RestType(const char* name) : StringTypeSafeEnum(name) {}
};

}  // namespace dunmerrow::maravane::model::scheduler
