// Win32InputTracker::inputDetected per call with each build of the native access library
// on a live X display: one native call, one comparison, no allocation.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "../native/NativeEnv.h"
#include "AllocationCounter.h"
#include "lib/util/Resources.h"
#include "lib/win32/Win32Impl.h"
#include "lib/win32/Win32InputTracker.h"

namespace {

using dunmerrow::lib::win32::Win32Impl;
using dunmerrow::lib::win32::Win32InputTracker;
using dunmerrow::lib::win32::Win32Interface;

// One build loaded on its own; only the last-input reading is served.
class BuildFacade : public Win32Interface {
public:
    explicit BuildFacade(const std::string& build) {
        auto file = dunmerrow::lib::util::Resources::executableFolder() / ("lib" + build + ".so");
        handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            read_ = reinterpret_cast<MrvGetLastInputTimeFn>(
                dlsym(handle_, MRV_EXPORT_NAME(getLastInputTime)));
        }
    }
    ~BuildFacade() override {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }
    bool loaded() const { return read_ != nullptr; }

    std::int64_t getLastInputTime() override { return read_(nullptr, nullptr); }
    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::string getOsVersion() override { return {}; }
    bool isScreenSaverRunning() override { return false; }
    std::int32_t makeApplicationSingleton(const std::string&) override { return 0; }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string&) override {}

private:
    void* handle_ = nullptr;
    MrvGetLastInputTimeFn read_ = nullptr;
};

bool needDisplay(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == 0) {
        state.SkipWithError("needs an X display (DISPLAY is not set)");
        return false;
    }
    return true;
}

void measure(benchmark::State& state, Win32InputTracker& tracker) {
    const std::uint64_t before = dunmerrow::bench::allocationCount();
    long detected = 0;
    for (auto _ : state) {
        bool input = tracker.inputDetected();
        detected += input ? 1 : 0;
        benchmark::DoNotOptimize(input);
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(dunmerrow::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
    state.counters["detected"] = static_cast<double>(detected);
}

void BM_InputDetected(benchmark::State& state, const char* build) {
    if (!needDisplay(state)) {
        return;
    }
    auto facade = std::make_shared<BuildFacade>(build);
    if (!facade->loaded()) {
        state.SkipWithError("the library build is missing beside the benchmark");
        return;
    }
    Win32InputTracker tracker(facade);
    measure(state, tracker);
}
BENCHMARK_CAPTURE(BM_InputDetected, Ondrake, "Ondrake");
BENCHMARK_CAPTURE(BM_InputDetected, Felspar, "Felspar");

// Through the program's own facade (Win32Impl over Win32Access, which loads Ondrake).
void BM_InputDetectedThroughWin32Impl(benchmark::State& state) {
    if (!needDisplay(state)) {
        return;
    }
    Win32InputTracker tracker(std::make_shared<Win32Impl>());
    measure(state, tracker);
}
BENCHMARK(BM_InputDetectedThroughWin32Impl);

}  // namespace
