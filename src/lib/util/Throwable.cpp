/*
 * Captures raw return addresses when an error object is built and turns them into readable text
 * only when frames() is called. symbolise asks the dynamic loader for the enclosing symbol or
 * module and demangles C++ names.
 */
#include "lib/util/Throwable.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace dunmerrow::lib::util {

namespace {

// The frame of this constructor is dropped; it is never inlined, so the next frame is the
// error type's constructor or, where that was inlined, the code that made the error.
constexpr int SKIPPED_FRAMES = 1;

std::string demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, which is released by free; when demangling fails, as
    // it does for C names, the name is returned as given.
    std::unique_ptr<char, decltype(&std::free)> out(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string baseName(const char* path) {
    std::string text(path != nullptr ? path : "?");
    auto slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

__attribute__((noinline)) Throwable::Throwable() {
    void* buffer[MAX_FRAMES];
    // At most MAX_FRAMES (48) addresses are taken; with the first one dropped, up to 47 are kept.
    int count = ::backtrace(buffer, MAX_FRAMES);
    for (int i = SKIPPED_FRAMES; i < count; ++i) {
        addresses_.push_back(buffer[i]);
    }
}

std::vector<std::string> Throwable::frames() const {
    std::vector<std::string> result;
    result.reserve(addresses_.size());
    for (void* address : addresses_) {
        result.push_back(symbolise(address));
    }
    return result;
}

std::string symbolise(void* address) {
    Dl_info info{};
    char offset[32];
    if (::dladdr(address, &info) != 0) {
        if (info.dli_sname != nullptr) {
            // The offset is counted from the symbol's start: address 0x1010 in a symbol at 0x1000
            // gives "name+0x10 (module)".
            auto delta = static_cast<char*>(address) - static_cast<char*>(info.dli_saddr);
            std::snprintf(offset, sizeof offset, "+0x%tx", delta);
            return demangle(info.dli_sname) + offset + " (" + baseName(info.dli_fname) + ")";
        }
        // With no symbol name, the offset is counted from the module's load base instead.
        auto delta = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
        std::snprintf(offset, sizeof offset, "+0x%tx", delta);
        return baseName(info.dli_fname) + offset;
    }
    std::snprintf(offset, sizeof offset, "%p", address);
    return offset;
}

}  // namespace dunmerrow::lib::util
