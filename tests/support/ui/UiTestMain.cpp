// main() of the widget tests: makes the application on the X display named by DISPLAY. Without
// a reachable display every test is skipped.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "lib/ui/widget/ExtApplication.h"
#include "support/ui/DisplayProbe.h"

namespace {

class NoDisplay : public testing::Environment {
public:
    void SetUp() override { GTEST_SKIP() << "no X display (DISPLAY unset or unreachable)"; }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (!dunmerrow::test::ui::DisplayProbe::reachable()) {
        std::cerr << "Widget tests skipped: no X display (DISPLAY unset or unreachable)\n";
        testing::AddGlobalTestEnvironment(new NoDisplay);
        return RUN_ALL_TESTS();
    }
    std::unique_ptr<dunmerrow::lib::ui::widget::ExtApplication> app =
        std::make_unique<dunmerrow::lib::ui::widget::ExtApplication>(argc, argv);
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
