#pragma once

#include <log4cplus/appender.h>
#include <log4cplus/loglevel.h>
#include <log4cplus/spi/appenderattachable.h>

namespace dunmerrow::test {

// Keeps the root logger's level and appenders as they were at construction and puts them back
// when destroyed: appenders added meanwhile are removed and closed.
class RootLoggerState {
public:
    RootLoggerState();
    ~RootLoggerState();
    RootLoggerState(const RootLoggerState&) = delete;
    RootLoggerState& operator=(const RootLoggerState&) = delete;

private:
    log4cplus::LogLevel level_;
    log4cplus::SharedAppenderPtrList appenders_;
};

}  // namespace dunmerrow::test
