#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "control/CallLog.h"
#include "control/rest/RestViewInterface.h"

namespace dunmerrow::test {

// A rest window whose open() plays a script against its controller, as a user pressing the
// buttons would, and logs every call ("rest.<operation>"). Once destroyed it notes any later
// call, which would be a use of freed memory in a real window.
class FakeRestView final : public maravane::control::rest::RestViewInterface {
public:
    using Script = std::function<void(FakeRestView& view)>;

    struct Life {
        std::atomic<bool> destroyed{false};
        std::atomic<bool> usedAfterDestruction{false};
    };

    FakeRestView(maravane::control::rest::RestControllerInterface& controller,
                 std::shared_ptr<maravane::model::rest::RestModelInterface> model,
                 std::shared_ptr<CallLog> log, Script script,
                 std::shared_ptr<Life> life = std::make_shared<Life>())
        : controller_(controller),
          model_(std::move(model)),
          log_(std::move(log)),
          script_(std::move(script)),
          life_(std::move(life)) {}
    ~FakeRestView() override { life_->destroyed = true; }

    void open() override {
        record("rest.open");
        if (script_) {
            script_(*this);
        }
    }
    void close() override { record("rest.close"); }
    void setCancelEnabled(bool enabled) override {
        record(call("rest.setCancelEnabled", enabled));
        if (onCancelEnabled) {
            onCancelEnabled();
        }
    }
    void setCloseEnabled(bool enabled) override { record(call("rest.setCloseEnabled", enabled)); }
    void setDelayEnabled(bool enabled) override { record(call("rest.setDelayEnabled", enabled)); }
    void setStartEnabled(bool enabled) override { record(call("rest.setStartEnabled", enabled)); }
    void showRestEnded() override { record("rest.showRestEnded"); }

    maravane::control::rest::RestControllerInterface& controller() { return controller_; }
    maravane::model::rest::RestModelInterface& model() { return *model_; }

    // Runs inside setCancelEnabled, on the caller's thread.
    std::function<void()> onCancelEnabled;

private:
    void record(const std::string& what) {
        if (life_->destroyed) {
            life_->usedAfterDestruction = true;
        }
        log_->add(what);
    }

    maravane::control::rest::RestControllerInterface& controller_;
    std::shared_ptr<maravane::model::rest::RestModelInterface> model_;
    std::shared_ptr<CallLog> log_;
    Script script_;
    std::shared_ptr<Life> life_;
};

}  // namespace dunmerrow::test
