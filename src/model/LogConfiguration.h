#pragma once

#include <string>

namespace dunmerrow::maravane::model {

// The program's logging on log4cplus: the console configuration made at entry, and the rolling
// log file in the per-user storage folder that start-up adds.
class LogConfiguration {
public:
    LogConfiguration() = delete;

    static constexpr const char* CONSOLE_APPENDER_NAME = "stdout";
    static constexpr const char* CONSOLE_PATTERN = "%5p [%t] (%b:%L) - %m%n";
    static constexpr const char* FILE_APPENDER_NAME = "maravane.log";
    static constexpr const char* LOG_FILE_NAME = "maravane.log";
    static constexpr const char* FILE_PATTERN = "%5p [%t] %c{1} - %m%n";
    // "500KB"
    static constexpr long MAX_FILE_SIZE = 500L * 1024L;
    static constexpr int MAX_BACKUP_INDEX = 1;

    // The built-in configuration: root level WARN, writing to the console appender "stdout";
    // the logger "org.apache.commons" at WARN. Names the calling thread "main" for "[%t]".
    // Called once by the entry on the main thread, before anything logs; calling it again
    // replaces the console appender instead of adding a second one.
    static void configure();

    // Names the calling thread for the "[%t]" of log lines.
    static void nameCurrentThread(const std::string& name);

    // Adds the rolling file folder + "maravane.log" (appending, 500KB, one backup
    // "maravane.log.1") to the root logger, and sets the root level to DEBUG when debug is
    // true. A file that cannot be opened is skipped silently: nothing is added, the level is
    // left alone, and false is returned. A file log added before is replaced.
    static bool addFileLog(const std::string& folder, bool debug);

    // Removes and closes the file log, if any.
    static void removeFileLog();
};

}  // namespace dunmerrow::maravane::model
