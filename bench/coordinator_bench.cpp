// Cost of one coordinator tick in steady state (no pause due, debug logging off), with the
// built-in default preferences and one update observer, and the heap allocations per tick.

#include <benchmark/benchmark.h>
#include <log4cplus/logger.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/Coordinator.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions. The array and nothrow forms
// forward to these by default.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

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
    CountingObserver observer;
    coordinator.addUpdateObserver(&observer);
    coordinator.update(1, active);  // first-use initialisation (logger lookups) stays outside

    // With input on every tick the microrest would fall due after 600 ticks; clearing well
    // before that (outside the timing) keeps every measured tick in the steady state.
    constexpr int CLEAR_EVERY = 500;
    int sinceClear = 0;
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(coordinator.update(1, active));
        if (++sinceClear == CLEAR_EVERY) {
            state.PauseTiming();
            coordinator.clearAll();
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    const std::uint64_t counted = allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_CoordinatorTick)->ArgName("active")->Arg(1)->Arg(0);

}  // namespace
