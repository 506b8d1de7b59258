#pragma once

#include <cstdint>
#include <memory>

namespace dunmerrow::lib::util {

// Source of wall-clock time in milliseconds since 1970; replaced in tests to simulate time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t currentTimeMillis() const = 0;

    // The system's wall clock. Stateless, shared by every user.
    static std::shared_ptr<const Clock> system();
};

}  // namespace dunmerrow::lib::util
