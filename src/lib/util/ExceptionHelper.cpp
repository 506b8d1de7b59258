/*
 * Turns an error and its chain of nested causes into report text. describe names the type and
 * appends the message. The type is the Throwable's own name, or else the demangled C++ name with
 * the nested-exception wrapper removed. stackTraceAsString adds captured frames for Throwables and
 * walks the causes by rethrowing each nested exception_ptr. Any failure in that walk falls back to
 * the noexcept oneLine and is logged through the class logger.
 */
#include "lib/util/ExceptionHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "lib/util/ClassLogger.h"
#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

namespace {

constexpr auto& logger = cachedClassLogger<"com.dunmerrow.lib.util.ExceptionHelper">;

// Deepest chain of causes written; guards against a runaway chain.
constexpr int MAX_CAUSES = 64;

std::string demangle(const char* name) {
    // __cxa_demangle returns a malloc'd buffer, which the unique_ptr frees; on any nonzero status
    // the mangled name is kept.
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> out(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// std::throw_with_nested throws a library type wrapping the thrown one; name the thrown one.
std::string stripNestedWrapper(std::string name) {
    constexpr std::string_view WRAPPER = "std::_Nested_exception<";
    // E.g. "std::_Nested_exception<Foo>" becomes "Foo"; other names pass through unchanged.
    if (name.starts_with(WRAPPER) && name.ends_with('>')) {
        return name.substr(WRAPPER.size(), name.size() - WRAPPER.size() - 1);
    }
    return name;
}

std::string typeNameOf(const std::exception& error) {
    // A Throwable reports its own short name, e.g. "ClassCastError", not a demangled namespace
    // path.
    if (const auto* throwable = dynamic_cast<const Throwable*>(&error)) {
        return throwable->typeName();
    }
    return stripNestedWrapper(demangle(typeid(error).name()));
}

void appendFrames(std::string& out, const std::exception& error) {
    if (const auto* throwable = dynamic_cast<const Throwable*>(&error)) {
        for (const std::string& frame : throwable->frames()) {
            out += "\tat ";
            out += frame;
            out += '\n';
        }
    }
}

// The cause nested in an error, if any, as an exception pointer.
std::exception_ptr causeOf(const std::exception& error) {
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error)) {
        return nested->nested_ptr();
    }
    return nullptr;
}

// The error's line, falling back to its C++ type name when its own type name fails.
std::string oneLine(const std::exception& error) noexcept {
    try {
        return ExceptionHelper::describe(error);
    } catch (const std::exception&) {
    }
    // The second attempt skips the Throwable lookup and builds the line from the raw C++ type; if
    // even that throws, an empty string is returned.
    try {
        const char* message = error.what();
        std::string line = stripNestedWrapper(demangle(typeid(error).name()));
        if (message != nullptr && *message != '\0') {
            line += std::string(": ") + message;
        }
        return line;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string ExceptionHelper::describe(const std::exception& error) {
    std::string line = typeNameOf(error);
    const char* message = error.what();
    // E.g. ClassCastError("bad cast") gives "ClassCastError: bad cast"; an empty message gives
    // just "ClassCastError".
    if (message != nullptr && *message != '\0') {
        line += ": ";
        line += message;
    }
    return line;
}

std::string ExceptionHelper::stackTraceAsString(const std::exception& error) {
    try {
        std::string out = describe(error);
        out += '\n';
        appendFrames(out, error);
        std::exception_ptr cause = causeOf(error);
        // Each turn rethrows the current cause to reach it as a typed reference; the counter caps
        // the walk at MAX_CAUSES links.
        for (int depth = 0; cause && depth < MAX_CAUSES; ++depth) {
            try {
                std::rethrow_exception(cause);
            } catch (const std::exception& next) {
                out += "Caused by: " + describe(next) + '\n';
                appendFrames(out, next);
                cause = causeOf(next);
            } catch (...) {
                // Not a std::exception: only its type can be named.
                const std::type_info* type = abi::__cxa_current_exception_type();
                out += "Caused by: ";
                out += type != nullptr ? demangle(type->name()) : std::string("unknown");
                out += '\n';
                // A cause that is not a std::exception has no nested cause to read, so the walk
                // ends there.
                cause = nullptr;
            }
        }
        return out;
    } catch (const std::exception& failure) {
        // Both the error and the failure are rendered with the noexcept oneLine, so rendering them
        // cannot raise out of this handler.
        std::string line = oneLine(error);
        try {
            LOG4CPLUS_ERROR(logger(), "Stack trace conversion failed for:\n" << line);
            LOG4CPLUS_ERROR(logger(), "Failure caused by:\n" << oneLine(failure));
        } catch (const std::exception&) {
            // Logging is best effort here; the caller still gets the line.
        }
        return line;
    }
}

}  // namespace dunmerrow::lib::util
