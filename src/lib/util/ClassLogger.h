#pragma once

#include <log4cplus/logger.h>
#include <log4cplus/loggingmacros.h>

#include <algorithm>
#include <cstddef>

namespace dunmerrow::lib::util {

// The logger of one class, named by the class's full dotted name so that "%c{1}" prints
// the simple class name.
inline log4cplus::Logger classLogger(const char* fullClassName) {
    return log4cplus::Logger::getInstance(LOG4CPLUS_C_STR_TO_TSTRING(fullClassName));
}

// A class's full dotted name as a template argument.
template <std::size_t N>
struct ClassName {
    consteval ClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// How a class gets its logger: one line in the anonymous namespace of its .cpp,
//
//     constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.util.Foo">;
//
// and `LOG4CPLUS_DEBUG(logger(), ...)` where it logs. The logger is made at the first call,
// never during static initialisation, so the order in which translation units start does not
// matter; later calls only return it. It is never destroyed: a thread still logging while the
// process exits finds it intact. A thread that never logs never touches logging state.
template <ClassName Name>
const log4cplus::Logger& cachedClassLogger() {
    static const log4cplus::Logger* const logger = new log4cplus::Logger(classLogger(Name.text));
    return *logger;
}

}  // namespace dunmerrow::lib::util
