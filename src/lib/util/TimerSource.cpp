/*
 * Supplies the default factory, whose newTimer makes a fresh Timer on each call; system() builds
 * one shared instance on the first call and returns it after that.
 */
#include "lib/util/TimerSource.h"

#include "lib/util/Timer.h"

namespace dunmerrow::lib::util {
namespace {

class SystemTimerSource final : public TimerSource {
public:
    std::unique_ptr<TimerInterface> newTimer() override { return std::make_unique<Timer>(); }
};

}  // namespace

std::shared_ptr<TimerSource> TimerSource::system() {
    static const std::shared_ptr<TimerSource> instance = std::make_shared<SystemTimerSource>();
    return instance;
}

}  // namespace dunmerrow::lib::util
