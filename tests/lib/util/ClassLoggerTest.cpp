#include "lib/util/ClassLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemoryAppender.h"

namespace dunmerrow::lib::util {
namespace {

constexpr auto& logger = cachedClassLogger<"com.dunmerrow.lib.util.ClassLoggerTest">;

// The cached logger is the class's named logger itself: one object for every call, the full
// name, and the configuration made later through the name applies to it.
TEST(ClassLoggerTest, CachedLoggerIsTheNamedLogger) {
    const log4cplus::Logger& first = logger();
    EXPECT_EQ(&first, &logger());
    EXPECT_EQ(first.getName(), LOG4CPLUS_TEXT("com.dunmerrow.lib.util.ClassLoggerTest"));

    test::LogCapture log;
    log4cplus::Logger byName = classLogger("com.dunmerrow.lib.util.ClassLoggerTest");
    byName.setLogLevel(log4cplus::WARN_LOG_LEVEL);
    LOG4CPLUS_INFO(first, "below the level");
    LOG4CPLUS_WARN(first, "at the level");
    byName.setLogLevel(log4cplus::NOT_SET_LOG_LEVEL);
    LOG4CPLUS_INFO(first, "inherited level");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"WARN at the level", "INFO inherited level"}));
}

}  // namespace
}  // namespace dunmerrow::lib::util
