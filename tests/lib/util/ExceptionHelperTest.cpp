#include "lib/util/ExceptionHelper.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/util/IllegalStateError.h"
#include "lib/util/IoError.h"

// External linkage, so that the frames can be named from the dynamic symbol table.
namespace exceptionhelpertest {

[[gnu::noinline]] void readSettings() {
    throw dunmerrow::lib::util::IoError("disk gone");
}

[[gnu::noinline]] void startUp() {
    try {
        readSettings();
    } catch (...) {
        std::throw_with_nested(dunmerrow::lib::util::IllegalStateError("start-up failed"));
    }
}

}  // namespace exceptionhelpertest

namespace dunmerrow::lib::util {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Index of the first line starting with prefix, or -1.
int find(const std::vector<std::string>& lines, const std::string& prefix, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].starts_with(prefix)) {
            return i;
        }
    }
    return -1;
}

TEST(ExceptionHelperTest, OwnErrorWithCauseListsBothWithTheirFrames) {
    try {
        exceptionhelpertest::startUp();
        FAIL() << "nothing thrown";
    } catch (const std::exception& error) {
        auto lines = linesOf(ExceptionHelper::stackTraceAsString(error));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "IllegalStateError: start-up failed");
        int cause = find(lines, "Caused by: ");
        ASSERT_GT(cause, 1) << "no own frames before the cause";
        EXPECT_EQ(lines[cause], "Caused by: IoError: disk gone");
        for (int i = 1; i < cause; ++i) {
            EXPECT_TRUE(lines[i].starts_with("\tat ")) << lines[i];
        }
        EXPECT_GT(lines.size(), static_cast<std::size_t>(cause + 1)) << "no frames of the cause";
        EXPECT_NE(find(lines, "\tat exceptionhelpertest::startUp()", 1), -1);
        EXPECT_NE(find(lines, "\tat exceptionhelpertest::readSettings()", cause), -1);
    }
}

TEST(ExceptionHelperTest, ForeignErrorsAndCausesAreNamedByTheirTypes) {
    struct Case {
        std::exception_ptr thrown;
        std::vector<std::string> lines;
    };
    auto nestedForeign = [] {
        try {
            try {
                throw 7;
            } catch (...) {
                std::throw_with_nested(std::runtime_error("outer"));
            }
        } catch (...) {
            return std::current_exception();
        }
    }();
    auto chain = [] {
        try {
            try {
                try {
                    throw std::out_of_range("index 3");
                } catch (...) {
                    std::throw_with_nested(std::logic_error(""));
                }
            } catch (...) {
                std::throw_with_nested(std::runtime_error("top"));
            }
        } catch (...) {
            return std::current_exception();
        }
    }();
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("plain")), {"std::runtime_error: plain"}},
        {std::make_exception_ptr(std::bad_alloc()), {"std::bad_alloc: std::bad_alloc"}},
        {nestedForeign, {"std::runtime_error: outer", "Caused by: int"}},
        {chain,
         {"std::runtime_error: top", "Caused by: std::logic_error",
          "Caused by: std::out_of_range: index 3"}},
    };
    for (const auto& c : cases) {
        try {
            std::rethrow_exception(c.thrown);
        } catch (const std::exception& error) {
            EXPECT_EQ(linesOf(ExceptionHelper::stackTraceAsString(error)), c.lines);
        }
    }
}

}  // namespace
}  // namespace dunmerrow::lib::util
