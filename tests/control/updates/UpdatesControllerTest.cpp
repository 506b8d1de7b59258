/*
 * Tests the updates controller, which does its whole job inside its constructor. It asks the view
 * factory for a window built on the given model and on itself, opens the window, and returns only
 * after the window has closed and been destroyed. RecordingView and recordingFactory write each of
 * these steps into a shared WindowLog. WindowLog::whileOpen lets a test act on the controller
 * while the window is open. The opener lambda records each (action, link) pair the controller asks
 * to open, and a missing factory or opener must be refused before any window is made.
 */
#include "control/updates/UpdatesController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::maravane::control::updates {
namespace {

// Answers with fixed values: an update is available and no error occurred. These tests only check
// that the factory receives this very object, not what the controller makes of its answers.
class StubAnswer final : public model::updates::UpdatesModelInterface {
public:
    std::string getCurrentVersion() const override { return "Maravane 2.1.0"; }
    bool getErrorOccured() const override { return false; }
    std::string getErrorText() const override { return ""; }
    std::string getReleaseNotesUrl() const override { return ""; }
    std::string getResponseText() const override { return "New"; }
    bool getUpdateAvailable() const override { return true; }
};

// Records what the controller does with the window; while open, runs the user's action.
struct WindowLog {
    // Ordered trail written by both the factory and the view; tests compare it whole, so the order
    // of the pushes is part of what is checked.
    std::vector<std::string> events;
    // Empty by default, in which case open() only logs; when set, it runs between "open" and
    // "closed", the only span in which the window is showing.
    std::function<void(UpdatesControllerInterface&)> whileOpen;
};

class RecordingView final : public UpdatesViewInterface {
public:
    RecordingView(WindowLog& log, UpdatesControllerInterface& controller)
        : log_(log), controller_(controller) {}
    // Logging the destruction lets a test see that the controller releases the view before its own
    // constructor returns.
    ~RecordingView() override { log_.events.push_back("destroyed"); }
    void open() override {
        log_.events.push_back("open");
        if (log_.whileOpen) {
            // Runs against the controller the factory was given, so a call such as openDownload()
            // reaches the controller under test while it is still inside its constructor.
            log_.whileOpen(controller_);
        }
        log_.events.push_back("closed");
    }

private:
    // Both are held by reference, so the view must not outlive the WindowLog or the controller;
    // that holds here because the view is destroyed before the controller's constructor returns.
    WindowLog& log_;
    UpdatesControllerInterface& controller_;
};

UpdatesViewFactory recordingFactory(WindowLog& log, const StubAnswer& expectedModel) {
    // Captures both by reference, so the factory is usable only while the test's log and model
    // live; each test declares them before the controller.
    return [&log, &expectedModel](UpdatesControllerInterface& controller,
                                  const model::updates::UpdatesModelInterface& model) {
        // Compares addresses, not contents, so "made on the model" means the controller passed on
        // the very model object it was given.
        log.events.push_back(&model == &expectedModel ? "made on the model" : "made on another");
        return std::make_unique<RecordingView>(log, controller);
    };
}

using Opened = std::vector<std::pair<std::string, std::string>>;

TEST(UpdatesControllerTest, OpensTheWindowOnceAndReturnsWhenItHasClosed) {
    StubAnswer answer;
    WindowLog log;
    Opened opened;
    UpdatesController controller(answer, recordingFactory(log, answer),
                                 [&](const std::string& action, const std::string& link) {
                                     opened.emplace_back(action, link);
                                 });
    // One of each event, in this order, all before the constructor returns; with no whileOpen
    // action the opener is never called.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"made on the model", "open", "closed", "destroyed"}));
    EXPECT_TRUE(opened.empty());
}

TEST(UpdatesControllerTest, DownloadOpensTheDownloadLink) {
    StubAnswer answer;
    WindowLog log;
    log.whileOpen = [](UpdatesControllerInterface& controller) { controller.openDownload(); };
    Opened opened;
    UpdatesController controller(answer, recordingFactory(log, answer),
                                 [&](const std::string& action, const std::string& link) {
                                     opened.emplace_back(action, link);
                                 });
    // A single openDownload() while the window is open gives exactly one opener call, carrying
    // this action name and link key.
    EXPECT_EQ(opened, (Opened{{"UpdatesAction", "DownloadAction.HyperLink"}}));
}

TEST(UpdatesControllerTest, MissingFactoryOrOpenerIsRefused) {
    StubAnswer answer;
    WindowLog log;
    const HyperLinkOpener opener = [](const std::string&, const std::string&) {};
    try {
        // The error's message is the name of the missing argument, so the two refusals can be told
        // apart.
        UpdatesController controller(answer, UpdatesViewFactory(), opener);
        FAIL() << "no factory accepted";
    } catch (const lib::util::NullPointerError& error) {
        EXPECT_STREQ(error.what(), "viewFactory");
    }
    try {
        UpdatesController controller(answer, recordingFactory(log, answer), HyperLinkOpener());
        FAIL() << "no opener accepted";
    } catch (const lib::util::NullPointerError& error) {
        EXPECT_STREQ(error.what(), "opener");
    }
    // Only the factory logs, so an empty log shows that neither refusal got as far as making a
    // window, not even the second, where a working factory was given.
    EXPECT_TRUE(log.events.empty()) << "no window is made without both";
}

}  // namespace
}  // namespace dunmerrow::maravane::control::updates
