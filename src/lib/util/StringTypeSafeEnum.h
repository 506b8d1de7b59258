#pragma once

#include <string>
#include <string_view>

namespace dunmerrow::lib::util {

// Base of named enumerations: each value exists once for the process and carries a fixed
// text. Values compare by identity (compare their addresses), never by text. Values are
// constant-initialised, so they exist before any static initialisation can ask for them.
class StringTypeSafeEnum {
public:
    constexpr virtual ~StringTypeSafeEnum() = default;
    StringTypeSafeEnum(const StringTypeSafeEnum&) = delete;
    StringTypeSafeEnum& operator=(const StringTypeSafeEnum&) = delete;

    virtual std::string toString() const { return std::string(name_); }

protected:
    constexpr explicit StringTypeSafeEnum(const char* name) : name_(name) {}

    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace dunmerrow::lib::util
