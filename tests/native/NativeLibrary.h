#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "NativeEnv.h"

namespace dunmerrow::test {

// One build of the native access library loaded with dlopen, called through an
// environment that counts the text bytes handed out and not yet given back.
class NativeLibrary {
public:
    explicit NativeLibrary(const std::string& baseName);
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    static std::filesystem::path file(const std::string& baseName);

    std::int32_t getHwndByName(const std::string& title);
    std::int64_t getLastInputTime();
    std::string getOsVersion();
    std::int32_t isScreenSaverRunning();
    std::int32_t makeApplicationSingleton(const std::string& name);
    void setWindowAlwaysOnTop(std::int32_t window);
    void setWindowNameOnTop(const std::string& title);

    void inputmonitorInit();
    void inputmonitorShutdown();
    std::int32_t inputmonitorGetLastInputTime();

    // Text arguments whose bytes the library has not released.
    int outstandingTexts() const { return env_.outstanding.load(); }

    struct CountingEnv {
        MrvEnv env;
        std::atomic<int> outstanding{0};
    };

private:
    void* symbol(const char* name) const;

    void* handle_;
    CountingEnv env_;
};

// Threads of this process with the given name.
int threadsNamed(const std::string& name);

}  // namespace dunmerrow::test
