/*
 * Stands in for the application model where the code under test needs only the identity record. It
 * builds one AppContext from its constructor arguments and hands it out by reference. Every other
 * operation of MaravaneModelInterface ends in the same std::logic_error. Because the throwing
 * helper is [[noreturn]], the overrides that return a value or a reference compile without any
 * return statement.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "lib/util/AppContext.h"
#include "model/MaravaneModelInterface.h"

namespace dunmerrow::maravane::model {

// An application model that has only its identity record: every other operation raises
// std::logic_error, so a test sees at once when the code under test reaches further.
class IdentityOnlyModel final : public MaravaneModelInterface {
public:
    // Application name and minor version are fixed; only the build number and version label vary,
    // and the defaults give build 1079 and label 2.0.7.
    explicit IdentityOnlyModel(std::string buildNumber = "1079", std::string versionLabel = "2.0.7")
        : context_("Maravane", std::move(versionLabel), "02_00", std::move(buildNumber)) {}

    // The only operation that works; the reference points at the member, so it stays valid only
    // while this model lives.
    const lib::util::AppContext& getAppContext() const override { return context_; }

    void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener>) override {
        unused();
    }
    void addRestStartObserver(std::weak_ptr<scheduler::RestStartObserver>) override { unused(); }
    void addUpdateObserver(std::weak_ptr<scheduler::UpdateObserver>) override { unused(); }
    void cancelCurrentRest() override { unused(); }
    void completeCurrentRest() override { unused(); }
    void delayCurrentRest() override { unused(); }
    const scheduler::CoordinatorReadInterface& getCoordinator() const override { unused(); }
    bool getDebug() const override { unused(); }
    const scheduler::MonitorReadInterface& getMonitor() const override { unused(); }
    lib::persistance::PreferenceStore& getPreferenceStore() override { unused(); }
    const Settings& getSettings() const override { unused(); }
    bool getStartMinimised() const override { unused(); }
    bool getVersionFirstRun() const override { unused(); }
    bool initialise() override { unused(); }
    void pauseRestReminders() override { unused(); }
    void removePropertyChangeObserver(const lib::persistance::IPropertyChangeListener*) override {
        unused();
    }
    void removeRestStartObserver(const scheduler::RestStartObserver*) override { unused(); }
    void removeUpdateObserver(const scheduler::UpdateObserver*) override { unused(); }
    void resumeRestReminders() override { unused(); }
    void returnFromNewRest(const scheduler::RestType&) override { unused(); }
    void start() override { unused(); }
    void startNewRest(const scheduler::RestType&) override { unused(); }
    void stop() override { unused(); }

private:
    [[noreturn]] static void unused() {
        throw std::logic_error("IdentityOnlyModel: only getAppContext is available");
    }

    // Built once in the constructor and never changed afterwards.
    lib::util::AppContext context_;
};

}  // namespace dunmerrow::maravane::model
