/*
 * Checks that constructing an about controller has its factory make a window on that controller's
 * model, opens it and destroys it before the constructor returns. Also checks that an empty
 * factory is refused with NullPointerError. A recording view writes its open and destroy events
 * into a list that the test compares.
 */
#include "control/about/AboutController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/util/NullPointerError.h"
#include "model/IdentityOnlyModel.h"
#include "model/about/AboutModel.h"

namespace dunmerrow::maravane::control::about {
namespace {

// Holds references only, so the events list and the model must outlive the view.
class RecordingView final : public AboutViewInterface {
public:
    RecordingView(std::vector<std::string>& events, const model::about::AboutModelInterface& model)
        : events_(events), model_(model) {}
    // Logging destruction shows when the controller lets go of the window.
    ~RecordingView() override { events_.push_back("destroyed"); }
    void open() override {
        events_.push_back("open " + model_.getVersionLabel() + " (" + model_.getBuildNumber() +
                          ")");
    }

private:
    std::vector<std::string>& events_;
    const model::about::AboutModelInterface& model_;
};

TEST(AboutControllerTest, EachControllerOpensItsOwnWindowOnItsModel) {
    std::vector<std::string> events;
    std::vector<const model::about::AboutModelInterface*> models;
    const AboutViewFactory factory = [&](const model::about::AboutModelInterface& model) {
        // Records each model the factory sees, so the test can tell that every controller passed
        // its own model.
        models.push_back(&model);
        return std::make_unique<RecordingView>(events, model);
    };
    const model::IdentityOnlyModel appModel;
    {
        const model::about::AboutModel first(appModel);
        AboutController controller(first, factory);
        const model::about::AboutModel second(appModel);
        AboutController again(second, factory);
        EXPECT_EQ(models, (std::vector<const model::about::AboutModelInterface*>{&first, &second}));
    }
    // Each window is opened and gone before the constructor returns.
    EXPECT_EQ(events, (std::vector<std::string>{"open 2.0.7 (1079)", "destroyed",
                                                "open 2.0.7 (1079)", "destroyed"}));
}

TEST(AboutControllerTest, MissingFactoryIsRefused) {
    const model::IdentityOnlyModel appModel;
    const model::about::AboutModel model(appModel);
    // A default-constructed factory is empty.
    EXPECT_THROW(AboutController(model, AboutViewFactory()), lib::util::NullPointerError);
}

}  // namespace
}  // namespace dunmerrow::maravane::control::about
