// Cost of one coordinator tick in steady state (no pause due, debug logging off), with the
// built-in default preferences and one update observer, and the heap allocations per tick.

#include <benchmark/benchmark.h>
#include <log4cplus/logger.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.h"
#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/Coordinator.h"

namespace {

using dunmerrow::maravane::model::scheduler::Coordinator;
using dunmerrow::maravane::model::scheduler::UpdateObserver;

class CountingObserver : public UpdateObserver {
public:
    void postUpdate() override { benchmark::DoNotOptimize(++updates_); }

private:
    std::uint64_t updates_ = 0;
};

void BM_CoordinatorTick(benchmark::State& state) {
    const bool active = state.range(0) != 0;
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    dunmerrow::lib::persistance::PreferenceStore store;
    dunmerrow::lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                                   "com.dunmerrow.maravane.model");
    Coordinator coordinator(store);
    auto observer = std::make_shared<CountingObserver>();
    coordinator.addUpdateObserver(observer);
    coordinator.update(1, active);  // first-use initialisation (logger lookups) stays outside

    // With input on every tick the microrest would fall due after 600 ticks; clearing well
    // before that (outside the timing) keeps every measured tick in the steady state.
    constexpr int CLEAR_EVERY = 500;
    int sinceClear = 0;
    const std::uint64_t before = dunmerrow::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(coordinator.update(1, active));
        if (++sinceClear == CLEAR_EVERY) {
            state.PauseTiming();
            coordinator.clearAll();
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    const std::uint64_t counted = dunmerrow::bench::allocationCount() - before;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_CoordinatorTick)->ArgName("active")->Arg(1)->Arg(0);

}  // namespace
