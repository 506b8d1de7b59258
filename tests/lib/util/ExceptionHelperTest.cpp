/*
 * Checks how ExceptionHelper::stackTraceAsString renders exceptions. It covers the project's own
 * error types with their captured frames, causes chained by std::throw_with_nested, and standard
 * and non-class exceptions named by their type. It also covers a failing conversion, which falls
 * back to one line and logs two errors. The exceptionhelpertest functions build a real two-level
 * chain so that frames can be matched by function name, and NamelessError makes conversion fail by
 * returning a null type name. Expected output is built from each error's own frames(), so the
 * checks hold whichever frames inlining leaves.
 */
#include "lib/util/ExceptionHelper.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/util/IllegalStateError.h"
#include "lib/util/IoError.h"
#include "support/MemoryAppender.h"
#include "support/TextFiles.h"

// External linkage, so that the frames can be named from the dynamic symbol table.
namespace exceptionhelpertest {

// noinline keeps this frame from being merged into startUp, so namesFunction can find it among the
// IoError's frames.
[[gnu::noinline]] void readSettings() {
    throw dunmerrow::lib::util::IoError("disk gone");
}

[[gnu::noinline]] void startUp() {
    try {
        readSettings();
    } catch (...) {
        // throw_with_nested throws an object that derives from both IllegalStateError and
        // std::nested_exception, holding the current IoError; the dynamic_cast in the first test
        // relies on that.
        std::throw_with_nested(dunmerrow::lib::util::IllegalStateError("start-up failed"));
    }
}

// A broken error type whose own name cannot be read.
class NamelessError : public std::runtime_error, public dunmerrow::lib::util::Throwable {
public:
    NamelessError() : std::runtime_error("no name") {}
    // A null type name is what the conversion test expects to make stackTraceAsString fail and log
    // the failure.
    const char* typeName() const noexcept override { return nullptr; }
};

}  // namespace exceptionhelpertest

namespace dunmerrow::lib::util {
namespace {

using test::splitLines;

// Whether a frame names the function, as "function+0xoffset (module)".
::testing::AssertionResult namesFunction(const std::vector<std::string>& frames,
                                         const std::string& function) {
    for (const auto& frame : frames) {
        // rfind from position 0 is a prefix test: a frame matches only when it starts with the
        // signature followed by +0x, so the name appearing later in a frame does not count.
        if (frame.rfind(function + "+0x", 0) == 0) {
            return ::testing::AssertionSuccess();
        }
    }
    // On failure every frame is listed in the message, because which frames exist varies with the
    // build.
    auto failure = ::testing::AssertionFailure() << "no frame names " << function << " in:";
    for (const auto& frame : frames) {
        failure << "\n  " << frame;
    }
    return failure;
}

TEST(ExceptionHelperTest, OwnErrorWithCauseListsBothWithTheirFrames) {
    try {
        exceptionhelpertest::startUp();
        FAIL() << "nothing thrown";
    } catch (const IllegalStateError& error) {
        // Which frames survive inlining depends on the build; the layout does not.
        std::vector<std::string> expected{"IllegalStateError: start-up failed"};
        // Each frame of the outer error follows its heading as a tab-indented "at" line, before
        // any cause.
        for (const auto& frame : error.frames()) {
            expected.push_back("\tat " + frame);
        }
        // The cause is reachable only through the std::nested_exception base that
        // throw_with_nested added; ASSERT stops the test if it is missing.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        ASSERT_NE(nested, nullptr);
        try {
            nested->rethrow_nested();
        } catch (const IoError& cause) {
            // The cause gets a "Caused by: " heading and then its own frames, in the same layout
            // as the outer error.
            expected.push_back("Caused by: IoError: disk gone");
            for (const auto& frame : cause.frames()) {
                expected.push_back("\tat " + frame);
            }
            EXPECT_TRUE(namesFunction(cause.frames(), "exceptionhelpertest::readSettings()"));
        }
        EXPECT_TRUE(namesFunction(error.frames(), "exceptionhelpertest::startUp()"));
        EXPECT_EQ(splitLines(ExceptionHelper::stackTraceAsString(error)), expected);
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
    // Three levels: a runtime_error over a logic_error with an empty message over an out_of_range.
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
    // Standard types get no "at" lines, and a type with an empty what() or a non-exception cause
    // such as int is shown by its name alone, with no colon.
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
            EXPECT_EQ(splitLines(ExceptionHelper::stackTraceAsString(error)), c.lines);
        }
    }
}

TEST(ExceptionHelperTest, FailedConversionIsLoggedAndGivesTheOneLineText) {
    test::LogCapture capture;
    const exceptionhelpertest::NamelessError error;
    // Even when conversion fails, the result is the one-line "type: message" form with the type
    // name still given.
    EXPECT_EQ(ExceptionHelper::stackTraceAsString(error),
              "exceptionhelpertest::NamelessError: no name");
    auto errors = capture.messages("ERROR");
    // Exactly two ERROR messages: first the error's one-line form, then the conversion's own
    // failure, whose text after the std::logic_error type is not fixed here.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Stack trace conversion failed for:\nexceptionhelpertest::NamelessError: no name");
    EXPECT_TRUE(errors[1].starts_with("Failure caused by:\nstd::logic_error: ")) << errors[1];
}

}  // namespace
}  // namespace dunmerrow::lib::util
