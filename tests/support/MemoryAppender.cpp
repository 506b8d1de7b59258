/*
 * Captures log4cplus output in memory for tests. LogCapture attaches a MemoryAppender to the root
 * logger at DEBUG level for its lifetime, then restores the earlier level. The appender stores
 * each event as "LEVEL message" under a mutex, so lines can be read back whole or filtered by
 * level.
 */
#include "support/MemoryAppender.h"

#include <log4cplus/loglevel.h>
#include <log4cplus/spi/loggingevent.h>

namespace dunmerrow::test {

MemoryAppender::MemoryAppender() {
    setName(LOG4CPLUS_TEXT("memory"));
}

MemoryAppender::~MemoryAppender() {
    // destructorImpl runs here, in the derived destructor, while this appender's own members still
    // exist.
    destructorImpl();
}

void MemoryAppender::append(const log4cplus::spi::InternalLoggingEvent& event) {
    const auto& level = log4cplus::getLogLevelManager().toString(event.getLogLevel());
    std::lock_guard lock(mutex_);
    lines_.push_back(std::string(level) + " " + event.getMessage());
}

std::vector<std::string> MemoryAppender::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> MemoryAppender::messages(const std::string& level) const {
    std::vector<std::string> result;
    const std::string prefix = level + " ";
    for (const auto& line : lines()) {
        // Matching "WARN " rather than "WARN" makes the level match only as a whole word.
        if (line.starts_with(prefix)) {
            result.push_back(line.substr(prefix.size()));
        }
    }
    return result;
}

std::vector<std::string> MemoryAppender::messages() const {
    std::vector<std::string> result;
    for (const auto& line : lines()) {
        // Everything up to the first space, which is the level, is dropped.
        result.push_back(line.substr(line.find(' ') + 1));
    }
    return result;
}

void MemoryAppender::reset() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

LogCapture::LogCapture()
    : shared_(new MemoryAppender()),
      appender_(static_cast<MemoryAppender*>(shared_.get())),
      previousLevel_(log4cplus::Logger::getRoot().getLogLevel()) {
    auto root = log4cplus::Logger::getRoot();
    root.addAppender(shared_);
    root.setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
}

LogCapture::~LogCapture() {
    auto root = log4cplus::Logger::getRoot();
    root.removeAppender(shared_);
    root.setLogLevel(previousLevel_);
}

}  // namespace dunmerrow::test
