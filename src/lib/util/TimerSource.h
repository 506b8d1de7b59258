#pragma once

#include <memory>

#include "lib/util/TimerInterface.h"

namespace dunmerrow::lib::util {

// Makes the timers of the engine; replaced in tests to simulate time.
class TimerSource {
public:
    virtual ~TimerSource() = default;

    virtual std::unique_ptr<TimerInterface> newTimer() = 0;

    // Makes real Timers, each with a thread of its own. Stateless, shared by every user.
    static std::shared_ptr<TimerSource> system();
};

}  // namespace dunmerrow::lib::util
