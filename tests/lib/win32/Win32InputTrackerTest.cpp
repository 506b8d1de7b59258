/*
 * Checks that the input tracker takes one reading of the last-input stamp at construction and one
 * more per inputDetected call. Each call reports true exactly when the new reading differs from
 * the previous one. The scripted facade supplies those readings and counts them.
 */
#include "lib/win32/Win32InputTracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::win32 {
namespace {

// Answers the scripted stamps in order, then repeats the last one.
class ScriptedFacade : public Win32Interface {
public:
    explicit ScriptedFacade(std::vector<std::int64_t> stamps) : stamps_(std::move(stamps)) {}
    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::int64_t getLastInputTime() override {
        ++readings;
        // Past the end of the script the last stamp repeats, so any further call sees no change.
        return stamps_[std::min(next_++, stamps_.size() - 1)];
    }
    std::string getOsVersion() override { return {}; }
    bool isScreenSaverRunning() override { return false; }
    std::int32_t makeApplicationSingleton(const std::string&) override { return 1; }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string&) override {}

    int readings = 0;

private:
    std::vector<std::int64_t> stamps_;
    std::size_t next_ = 0;
};

TEST(Win32InputTrackerTest, AnswersWhetherTheStampChanged) {
    constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* what;
        std::vector<std::int64_t> stamps;  // the constructor's reading first
        std::vector<bool> detected;
    };
    // Any difference counts, not only an increase. A smaller stamp, a wrap from the largest 32-bit
    // value to the smallest, a change only above the low 32 bits and a return to an older value
    // are all detected, so the whole 64-bit value is compared for inequality.
    const Case cases[] = {
        {"no input", {5, 5, 5}, {false, false}},
        {"input after construction", {5, 9, 9}, {true, false}},
        {"smaller stamp (clock set back)", {100, 40, 40}, {true, false}},
        {"tick wrapped to negative", {max32, -max32 - 1, -max32 - 1}, {true, false}},
        {"difference only in the upper half", {1, 1 + (std::int64_t{1} << 32)}, {true, false}},
        {"back to an earlier value", {5, 9, 5, 5}, {true, true, false}},
    };
    for (const Case& c : cases) {
        auto facade = std::make_shared<ScriptedFacade>(c.stamps);
        Win32InputTracker tracker(facade);
        EXPECT_EQ(1, facade->readings) << c.what;
        std::vector<bool> detected;
        for (std::size_t i = 0; i < c.detected.size(); ++i) {
            detected.push_back(tracker.inputDetected());
        }
        EXPECT_EQ(c.detected, detected) << c.what;
        // One reading per call, on top of the constructor's reading.
        EXPECT_EQ(1 + static_cast<int>(c.detected.size()), facade->readings) << c.what;
    }
}

TEST(Win32InputTrackerTest, NullFacadeIsANullPointerError) {
    EXPECT_THROW(Win32InputTracker(nullptr), util::NullPointerError);
}

}  // namespace
}  // namespace dunmerrow::lib::win32
