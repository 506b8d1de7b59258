/*
 * Loads the native access library lazily and binds each operation's export on its first use,
 * caching the handle and the symbols in atomics. Each public operation binds its function, builds
 * a Call that carries a callback table and an opaque class token, and passes text as pointers to
 * std::string objects. The library reads text through getStringUTFChars, which hands out
 * modified-UTF-8 copies. It returns text as std::string objects made by newStringUTF, and
 * getOsVersion takes ownership of those.
 */
#include "lib/win32/Win32Access.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>

#include "NativeEnv.h"
#include "lib/util/Resources.h"
#include "lib/util/SystemProperties.h"
#include "lib/win32/ModifiedUtf8.h"
#include "lib/win32/UnsatisfiedLinkError.h"

namespace dunmerrow::lib::win32 {

namespace {

namespace fs = std::filesystem;

constexpr const char* LIBRARY_NAMES[] = {"Ondrake", "Felspar"};

// The loaded library and the bound exports live until the process ends.
constinit std::atomic<void*> library{nullptr};
constinit std::mutex loadMutex;

struct Export {
    const char* name;
    std::atomic<void*> symbol{nullptr};
};

constinit Export getHwndByNameExport{MRV_EXPORT_NAME(getHwndByName)};
constinit Export getLastInputTimeExport{MRV_EXPORT_NAME(getLastInputTime)};
constinit Export getOsVersionExport{MRV_EXPORT_NAME(getOsVersion)};
constinit Export isScreenSaverRunningExport{MRV_EXPORT_NAME(isScreenSaverRunning)};
constinit Export makeApplicationSingletonExport{MRV_EXPORT_NAME(makeApplicationSingleton)};
constinit Export setWindowAlwaysOnTopExport{MRV_EXPORT_NAME(setWindowAlwaysOnTop)};
constinit Export setWindowNameOnTopExport{MRV_EXPORT_NAME(setWindowNameOnTop)};

// Identifies the calling class to the library; never dereferenced.
constexpr char CLASS_NAME[] = "com.dunmerrow.lib.win32.Win32Access";

void* loadLibrary() {
    // This is double-checked. The acquire load lets callers after the first success skip the
    // mutex, and the second load under the lock keeps two racing threads from both opening the
    // library.
    if (void* handle = library.load(std::memory_order_acquire)) {
        return handle;
    }
    std::lock_guard lock(loadMutex);
    if (void* handle = library.load(std::memory_order_relaxed)) {
        return handle;
    }
    auto configured = util::SystemProperties::getProperty(Win32Access::LIBRARY_PATH_PROPERTY);
    // With the property unset, the executable's folder is searched, as "<folder>/libOndrake.so"
    // and then "<folder>/libFelspar.so".
    fs::path folder = configured ? fs::path(*configured) : util::Resources::executableFolder();
    std::string failures;
    for (const char* name : LIBRARY_NAMES) {
        fs::path file = folder / (std::string("lib") + name + ".so");
        std::string failure;
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            // A build that cannot count input here gives way to the next one; the last
            // build, and a library without the check, serve as they are.
            auto available = reinterpret_cast<MrvInputMonitorAvailableFn>(
                dlsym(handle, "inputmonitorAvailable"));
            // name is compared by pointer, which works because the loop walks the same array
            // entries.
            if (name == LIBRARY_NAMES[std::size(LIBRARY_NAMES) - 1] || available == nullptr ||
                available() != 0) {
                library.store(handle, std::memory_order_release);
                return handle;
            }
            dlclose(handle);
            failure = file.string() + ": no last-input service on this display";
        } else {
            const char* reason = dlerror();
            failure = reason != nullptr ? reason : file.string();
        }
        // Failures are joined with "; " so that the thrown message names every attempt.
        failures += failures.empty() ? "" : "; ";
        failures += failure;
    }
    throw UnsatisfiedLinkError("No native access library could be loaded: " + failures);
}

template <typename Function>
Function bind(Export& target) {
    // Two threads may both miss and both call dlsym; each stores the same address from the one
    // loaded library.
    void* symbol = target.symbol.load(std::memory_order_acquire);
    if (symbol == nullptr) {
        symbol = dlsym(loadLibrary(), target.name);
        if (symbol == nullptr) {
            throw UnsatisfiedLinkError(target.name);
        }
        target.symbol.store(symbol, std::memory_order_release);
    }
    return reinterpret_cast<Function>(symbol);
}

// Text arguments are std::string objects, results are new std::string objects the
// library hands over; neither side lets an exception cross the C frames.
const char* getStringUTFChars(MrvEnv*, MrvString text, std::uint8_t* isCopy) noexcept {
    // isCopy is set before any check, since any bytes returned are a fresh buffer.
    if (isCopy != nullptr) {
        *isCopy = 1;
    }
    if (text == nullptr) {
        return nullptr;
    }
    try {
        std::string bytes = ModifiedUtf8::encode(*reinterpret_cast<const std::string*>(text));
        auto copy = std::make_unique<char[]>(bytes.size() + 1);
        std::memcpy(copy.get(), bytes.c_str(), bytes.size() + 1);
        // Ownership passes to the library until releaseStringUTFChars frees the buffer with
        // delete[], which matches make_unique<char[]>.
        return copy.release();
    } catch (...) {
        return nullptr;
    }
}

void releaseStringUTFChars(MrvEnv*, MrvString, const char* bytes) noexcept {
    delete[] bytes;
}

MrvString newStringUTF(MrvEnv*, const char* bytes) noexcept {
    if (bytes == nullptr) {
        return nullptr;
    }
    try {
        // The bytes are decoded from modified UTF-8. Whoever receives the result must delete the
        // std::string, as getOsVersion does through unique_ptr.
        return reinterpret_cast<MrvString>(new std::string(ModifiedUtf8::decode(bytes)));
    } catch (...) {
        return nullptr;
    }
}

struct Call {
    MrvEnv env{getStringUTFChars, releaseStringUTFChars, newStringUTF};
    MrvClass cls = reinterpret_cast<MrvClass>(const_cast<char*>(CLASS_NAME));
};

MrvString textArgument(const std::string& text) {
    // The pointer refers to the caller's string and is valid only for the call it is passed to.
    return reinterpret_cast<MrvString>(const_cast<std::string*>(&text));
}

}  // namespace

std::int32_t Win32Access::getHwndByName(const std::string& title) {
    auto function = bind<MrvGetHwndByNameFn>(getHwndByNameExport);
    Call call;
    return function(&call.env, call.cls, textArgument(title));
}

std::int64_t Win32Access::getLastInputTime() {
    auto function = bind<MrvGetLastInputTimeFn>(getLastInputTimeExport);
    Call call;
    return function(&call.env, call.cls);
}

std::string Win32Access::getOsVersion() {
    auto function = bind<MrvGetOsVersionFn>(getOsVersionExport);
    Call call;
    std::unique_ptr<std::string> result(
        reinterpret_cast<std::string*>(function(&call.env, call.cls)));
    // A null result, which newStringUTF gives when decoding or allocation throws, is reported as
    // std::bad_alloc.
    if (!result) {
        throw std::bad_alloc();
    }
    return std::move(*result);
}

std::int32_t Win32Access::isScreenSaverRunning() {
    auto function = bind<MrvIsScreenSaverRunningFn>(isScreenSaverRunningExport);
    Call call;
    return function(&call.env, call.cls);
}

std::int32_t Win32Access::makeApplicationSingleton(const std::string& name) {
    auto function = bind<MrvMakeApplicationSingletonFn>(makeApplicationSingletonExport);
    Call call;
    return function(&call.env, call.cls, textArgument(name));
}

void Win32Access::setWindowAlwaysOnTop(std::int32_t window) {
    auto function = bind<MrvSetWindowAlwaysOnTopFn>(setWindowAlwaysOnTopExport);
    Call call;
    function(&call.env, call.cls, window);
}

void Win32Access::setWindowNameOnTop(const std::string& title) {
    auto function = bind<MrvSetWindowNameOnTopFn>(setWindowNameOnTopExport);
    Call call;
    function(&call.env, call.cls, textArgument(title));
}

}  // namespace dunmerrow::lib::win32
