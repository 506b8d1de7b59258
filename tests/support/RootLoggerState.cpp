/*
 * Snapshots the root logger's level and appender list at construction. On destruction it compares
 * the current list against the snapshot to bring the logger back.
 */
#include "support/RootLoggerState.h"

#include <log4cplus/logger.h>

#include <algorithm>

namespace dunmerrow::test {

RootLoggerState::RootLoggerState()
    : level_(log4cplus::Logger::getRoot().getLogLevel()),
      appenders_(log4cplus::Logger::getRoot().getAllAppenders()) {}

RootLoggerState::~RootLoggerState() {
    auto root = log4cplus::Logger::getRoot();
    const auto current = root.getAllAppenders();
    for (const auto& appender : current) {
        if (std::find(appenders_.begin(), appenders_.end(), appender) == appenders_.end()) {
            root.removeAppender(appender);
            // Only appenders added since the snapshot are closed.
            appender->close();
        }
    }
    for (const auto& appender : appenders_) {
        if (std::find(current.begin(), current.end(), appender) == current.end()) {
            // Snapshot appenders that were removed meanwhile are attached again.
            root.addAppender(appender);
        }
    }
    root.setLogLevel(level_);
}

}  // namespace dunmerrow::test
