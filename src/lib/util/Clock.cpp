/*
 * Supplies the real wall clock as one shared, stateless Clock instance.
 */
#include "lib/util/Clock.h"

#include <chrono>

namespace dunmerrow::lib::util {
namespace {

class SystemClock final : public Clock {
public:
    std::int64_t currentTimeMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

std::shared_ptr<const Clock> Clock::system() {
    // Made once, with thread-safe static initialisation; each caller gets a shared_ptr to the same
    // object.
    static const std::shared_ptr<const Clock> instance = std::make_shared<SystemClock>();
    return instance;
}

}  // namespace dunmerrow::lib::util
