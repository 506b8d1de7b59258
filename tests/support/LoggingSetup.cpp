// Compiled into every test program: gives the root logger an appender that drops everything,
// so that logging without a capture attached stays quiet instead of asking for configuration.
#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

namespace {

const bool configured = [] {
    auto root = log4cplus::Logger::getRoot();
    if (root.getAllAppenders().empty()) {
        root.addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender()));
    }
    return true;
}();

}  // namespace
