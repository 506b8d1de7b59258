/*
 * Sets up log4cplus on the root logger through named appenders, so each step can find and replace
 * its own appender by name instead of stacking duplicates. configure installs the console appender
 * and the levels. addFileLog probes the file and then swaps in a rolling file appender, and
 * removeFileLog takes that appender out.
 */
#include "model/LogConfiguration.h"

#include <log4cplus/consoleappender.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>
#include <log4cplus/logger.h>
#include <log4cplus/thread/threads.h>

#include <fstream>
#include <memory>

namespace dunmerrow::maravane::model {

namespace {

// Converts to log4cplus's string type, which differs from std::string in wide-character builds.
log4cplus::tstring tstr(const std::string& text) {
    return LOG4CPLUS_STRING_TO_TSTRING(text);
}

}  // namespace

void LogConfiguration::configure() {
    nameCurrentThread("main");

    auto root = log4cplus::Logger::getRoot();
    root.setLogLevel(log4cplus::WARN_LOG_LEVEL);
    if (auto previous = root.getAppender(tstr(CONSOLE_APPENDER_NAME))) {
        // Removing detaches the appender from the root; close then releases its output even if
        // something still holds the shared pointer.
        root.removeAppender(previous);
        previous->close();
    }
    log4cplus::SharedAppenderPtr console(
        new log4cplus::ConsoleAppender(/*logToStdErr=*/false, /*immediateFlush=*/true));
    console->setName(tstr(CONSOLE_APPENDER_NAME));
    console->setLayout(std::make_unique<log4cplus::PatternLayout>(tstr(CONSOLE_PATTERN)));
    root.addAppender(console);

    log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("org.apache.commons"))
        .setLogLevel(log4cplus::WARN_LOG_LEVEL);
}

void LogConfiguration::nameCurrentThread(const std::string& name) {
    log4cplus::thread::setCurrentThreadName(tstr(name));
}

bool LogConfiguration::addFileLog(const std::string& folder, bool debug) {
    const std::string fileName = folder + LOG_FILE_NAME;
    // log4cplus reports a file it cannot open on the standard error stream and keeps the
    // appender; a file log that cannot be opened is to be skipped without a word.
    if (!std::ofstream(fileName, std::ios::app | std::ios::binary)) {
        return false;
    }
    // The old file appender is removed only after the probe succeeds, so a folder that fails
    // leaves the earlier file log running.
    removeFileLog();

    log4cplus::SharedAppenderPtr file(new log4cplus::RollingFileAppender(
        tstr(fileName), MAX_FILE_SIZE, MAX_BACKUP_INDEX, /*immediateFlush=*/true));
    file->setName(tstr(FILE_APPENDER_NAME));
    file->setLayout(std::make_unique<log4cplus::PatternLayout>(tstr(FILE_PATTERN)));

    auto root = log4cplus::Logger::getRoot();
    root.addAppender(file);
    // Without debug, the level is left as it was and is not reset to WARN.
    if (debug) {
        root.setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }
    return true;
}

void LogConfiguration::removeFileLog() {
    auto root = log4cplus::Logger::getRoot();
    if (auto previous = root.getAppender(tstr(FILE_APPENDER_NAME))) {
        root.removeAppender(previous);
        previous->close();
    }
}

}  // namespace dunmerrow::maravane::model
