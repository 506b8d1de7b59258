#pragma once

#include <log4cplus/logger.h>
#include <log4cplus/loggingmacros.h>

namespace dunmerrow::lib::util {

// The logger of one class, named by the class's full dotted name so that "%c{1}" prints
// the simple class name. Usage: `static const auto& log = classLogger("com.dunmerrow...")`.
inline log4cplus::Logger classLogger(const char* fullClassName) {
    return log4cplus::Logger::getInstance(LOG4CPLUS_C_STR_TO_TSTRING(fullClassName));
}

}  // namespace dunmerrow::lib::util
