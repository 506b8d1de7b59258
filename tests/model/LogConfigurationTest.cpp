/*
 * Checks the logging setup against the real log4cplus root logger: the console appender writing to
 * std::cout, and the optional file log written into a folder as maravane.log. Console tests swap
 * std::cout's buffer through CoutCapture before configuring, so output lands in a string. File
 * tests log through one probe logger and read the file back. TearDown removes the file log so no
 * file appender outlives its test.
 */
#include "model/LogConfiguration.h"

#include <gtest/gtest.h>
#include <log4cplus/logger.h>
#include <log4cplus/loggingmacros.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "support/RootLoggerState.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::maravane::model {
namespace {

namespace fs = std::filesystem;

// A fixed logger name whose last part, LogProbe, is all the file layout shows of it.
log4cplus::Logger testLogger() {
    return log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("com.dunmerrow.test.LogProbe"));
}

// Sends std::cout into a string for its lifetime.
class CoutCapture {
public:
    // buffer_ is declared before previous_, so it already exists when its buffer is handed to
    // std::cout here.
    CoutCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(previous_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* previous_;
};

class LogConfigurationTest : public ::testing::Test {
protected:
    void TearDown() override { LogConfiguration::removeFileLog(); }

    test::RootLoggerState rootState_;
    test::TempDir dir_;
};

TEST_F(LogConfigurationTest, ConsoleWritesWarningsOnlyWithThreadFileAndLine) {
    CoutCapture out;
    int line = 0;
    // On a thread of its own, so that naming it "main" leaves the test runner's thread alone.
    std::thread([&] {
        LogConfiguration::configure();
        LOG4CPLUS_INFO(testLogger(), "not shown");
        LOG4CPLUS_WARN(testLogger(), "shown");
        line = __LINE__ - 1;
    }).join();

    // Only the warning arrives, its level padded to five characters, followed by the thread name
    // in brackets, the source file's base name and its line.
    EXPECT_EQ(out.text(),
              " WARN [main] (LogConfigurationTest.cpp:" + std::to_string(line) + ") - shown\n");
    EXPECT_EQ(log4cplus::Logger::getRoot().getLogLevel(), log4cplus::WARN_LOG_LEVEL);
    EXPECT_EQ(log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("org.apache.commons")).getLogLevel(),
              log4cplus::WARN_LOG_LEVEL);
}

TEST_F(LogConfigurationTest, ConfiguringAgainKeepsOneConsoleAppender) {
    CoutCapture out;
    LogConfiguration::configure();
    // A second configure must not add another console appender, or the one warning would print
    // twice.
    LogConfiguration::configure();
    LOG4CPLUS_WARN(testLogger(), "once");

    EXPECT_EQ(test::splitLines(out.text()).size(), 1u);
}

TEST_F(LogConfigurationTest, FileLogUsesTheFileLayoutAndKeepsTheLevelOutsideDebug) {
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    const std::string folder = dir_.path().string() + "/";
    test::writeFile(dir_.path() / "maravane.log", "earlier run\n");

    ASSERT_TRUE(LogConfiguration::addFileLog(folder, false));
    std::thread([] {
        LogConfiguration::nameCurrentThread("Timer-7");
        LOG4CPLUS_DEBUG(testLogger(), "dropped");
        LOG4CPLUS_ERROR(testLogger(), "kept");
    }).join();

    EXPECT_EQ(log4cplus::Logger::getRoot().getLogLevel(), log4cplus::WARN_LOG_LEVEL);
    // Unlike the console line, the file line has no padding and no source position, only level,
    // thread, short logger name and message, appended after the earlier content.
    EXPECT_EQ(test::readFile(dir_.path() / "maravane.log"),
              "earlier run\nERROR [Timer-7] LogProbe - kept\n");
}

TEST_F(LogConfigurationTest, DebugFileLogLowersTheRootLevel) {
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);

    ASSERT_TRUE(LogConfiguration::addFileLog(dir_.path().string() + "/", true));
    LOG4CPLUS_DEBUG(testLogger(), "detail");

    EXPECT_EQ(log4cplus::Logger::getRoot().getLogLevel(), log4cplus::DEBUG_LOG_LEVEL);
    EXPECT_NE(test::readFile(dir_.path() / "maravane.log").find("DEBUG ["), std::string::npos);
}

TEST_F(LogConfigurationTest, FileThatCannotBeOpenedIsSkippedSilently) {
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    const auto appendersBefore = log4cplus::Logger::getRoot().getAllAppenders().size();
    // A folder at the log file's path makes opening fail; addFileLog then returns false, adds no
    // appender and, although debug is requested, leaves the root level alone.
    fs::create_directory(dir_.path() / "maravane.log");

    EXPECT_FALSE(LogConfiguration::addFileLog(dir_.path().string() + "/", true));
    EXPECT_EQ(log4cplus::Logger::getRoot().getAllAppenders().size(), appendersBefore);
    EXPECT_EQ(log4cplus::Logger::getRoot().getLogLevel(), log4cplus::WARN_LOG_LEVEL);
}

TEST_F(LogConfigurationTest, AddingTheFileLogAgainReplacesIt) {
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    const std::string folder = dir_.path().string() + "/";
    ASSERT_TRUE(LogConfiguration::addFileLog(folder, false));
    // One line in the file shows that the second call replaced the first appender instead of
    // adding a second writer.
    ASSERT_TRUE(LogConfiguration::addFileLog(folder, false));
    LOG4CPLUS_WARN(testLogger(), "once");

    EXPECT_EQ(test::splitLines(test::readFile(dir_.path() / "maravane.log")).size(), 1u);
}

TEST_F(LogConfigurationTest, FileRollsOverAt500KBToOneBackup) {
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    ASSERT_TRUE(LogConfiguration::addFileLog(dir_.path().string() + "/", false));
    const std::string filler(999, 'x');
    // About 2.5 times the maximum size: two roll-overs.
    for (int i = 0; i < 1300; ++i) {
        LOG4CPLUS_WARN(testLogger(), filler);
    }
    LogConfiguration::removeFileLog();

    EXPECT_TRUE(fs::exists(dir_.path() / "maravane.log.1"));
    // Only one backup is kept: the second roll-over replaces the first backup instead of creating
    // a second.
    EXPECT_FALSE(fs::exists(dir_.path() / "maravane.log.2"));
    // The 1100 bytes of slack leave room for one 999-character line plus its prefix beyond the
    // 512000-byte limit.
    EXPECT_LE(fs::file_size(dir_.path() / "maravane.log"), 512000u + 1100u);
    EXPECT_GE(fs::file_size(dir_.path() / "maravane.log.1"), 512000u);
}

}  // namespace
}  // namespace dunmerrow::maravane::model
