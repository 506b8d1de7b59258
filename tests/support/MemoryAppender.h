#pragma once

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>

#include <mutex>
#include <string>
#include <vector>

namespace dunmerrow::test {

// Collects log lines in memory as "LEVEL message" (for example "DEBUG clearAll").
class MemoryAppender : public log4cplus::Appender {
public:
    MemoryAppender();
    ~MemoryAppender() override;

    void close() override {}

    std::vector<std::string> lines() const;
    // Only the messages of the given level name ("DEBUG", "INFO", "WARN", "ERROR").
    std::vector<std::string> messages(const std::string& level) const;
    // All messages, without levels.
    std::vector<std::string> messages() const;
    void reset();

protected:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Attaches a memory appender to the root logger at DEBUG level for its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    MemoryAppender& appender() { return *appender_; }
    std::vector<std::string> lines() const { return appender_->lines(); }
    std::vector<std::string> messages() const { return appender_->messages(); }
    std::vector<std::string> messages(const std::string& level) const {
        return appender_->messages(level);
    }
    void reset() { appender_->reset(); }

private:
    log4cplus::SharedAppenderPtr shared_;
    MemoryAppender* appender_;
    log4cplus::LogLevel previousLevel_;
};

}  // namespace dunmerrow::test
