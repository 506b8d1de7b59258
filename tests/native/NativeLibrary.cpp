#include "NativeLibrary.h"

#include <dlfcn.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "lib/util/Resources.h"

namespace dunmerrow::test {

namespace {

std::atomic<int>& outstandingOf(MrvEnv* env) {
    // MrvEnv is the first member of the counting environment.
    return reinterpret_cast<NativeLibrary::CountingEnv*>(env)->outstanding;
}

const char* getChars(MrvEnv* env, MrvString text, std::uint8_t* isCopy) {
    if (isCopy != nullptr) {
        *isCopy = 0;
    }
    ++outstandingOf(env);
    return reinterpret_cast<const std::string*>(text)->c_str();
}

void releaseChars(MrvEnv* env, MrvString, const char*) {
    --outstandingOf(env);
}

MrvString newString(MrvEnv*, const char* bytes) {
    return reinterpret_cast<MrvString>(new std::string(bytes));
}

MrvString arg(const std::string& text) {
    return reinterpret_cast<MrvString>(const_cast<std::string*>(&text));
}

}  // namespace

std::filesystem::path NativeLibrary::file(const std::string& baseName) {
    return lib::util::Resources::executableFolder() / ("lib" + baseName + ".so");
}

NativeLibrary::NativeLibrary(const std::string& baseName)
    : handle_(dlopen(file(baseName).c_str(), RTLD_NOW | RTLD_LOCAL)),
      env_{{getChars, releaseChars, newString}} {
    static_assert(offsetof(CountingEnv, env) == 0);
    if (handle_ == nullptr) {
        throw std::runtime_error(dlerror());
    }
}

NativeLibrary::~NativeLibrary() {
    dlclose(handle_);
}

void* NativeLibrary::symbol(const char* name) const {
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("missing export ") + name);
    }
    return found;
}

#define MRV_CALL(type, operation) \
    reinterpret_cast<type>(symbol(MRV_EXPORT_NAME(operation)))(&env_.env, nullptr

std::int32_t NativeLibrary::getHwndByName(const std::string& title) {
    return MRV_CALL(MrvGetHwndByNameFn, getHwndByName), arg(title));
}

std::int64_t NativeLibrary::getLastInputTime() {
    return MRV_CALL(MrvGetLastInputTimeFn, getLastInputTime));
}

std::string NativeLibrary::getOsVersion() {
    std::unique_ptr<std::string> text(
        reinterpret_cast<std::string*>(MRV_CALL(MrvGetOsVersionFn, getOsVersion))));
    return text ? *text : std::string();
}

std::int32_t NativeLibrary::isScreenSaverRunning() {
    return MRV_CALL(MrvIsScreenSaverRunningFn, isScreenSaverRunning));
}

std::int32_t NativeLibrary::makeApplicationSingleton(const std::string& name) {
    return MRV_CALL(MrvMakeApplicationSingletonFn, makeApplicationSingleton), arg(name));
}

void NativeLibrary::setWindowAlwaysOnTop(std::int32_t window) {
    MRV_CALL(MrvSetWindowAlwaysOnTopFn, setWindowAlwaysOnTop), window);
}

void NativeLibrary::setWindowNameOnTop(const std::string& title) {
    MRV_CALL(MrvSetWindowNameOnTopFn, setWindowNameOnTop), arg(title));
}

#undef MRV_CALL

void NativeLibrary::inputmonitorInit() {
    reinterpret_cast<MrvInputMonitorFn>(symbol("inputmonitorInit"))();
}

void NativeLibrary::inputmonitorShutdown() {
    reinterpret_cast<MrvInputMonitorFn>(symbol("inputmonitorShutdown"))();
}

std::int32_t NativeLibrary::inputmonitorGetLastInputTime() {
    return reinterpret_cast<MrvInputMonitorGetLastInputTimeFn>(
        symbol("inputmonitorGetLastInputTime"))();
}

int threadsNamed(const std::string& name) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        if (std::getline(comm, line) && line == name) {
            ++count;
        }
    }
    return count;
}

}  // namespace dunmerrow::test
