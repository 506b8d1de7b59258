#pragma once

#include <QWizard>

#include <exception>
#include <functional>

namespace dunmerrow::lib::persistance {
class PreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::setupwizard {

class GeneralWizardPage;
class MicroRestWizardPage;
class RestWizardPage;
class UsageWizardPage;

// Walks the user through every setting: a welcome page, then rest monitoring, rest breaks,
// microrests and general. Every page is made, and filled from the store, when the wizard is
// built. Finish (available on every page) writes all four settings pages into the store and
// saves it; a failed save goes to the error reporter and the wizard still closes. Cancel
// writes nothing. Help and F1 open help at the current page's target.
class SetupWizard : public QWizard {
    Q_OBJECT

public:
    using ErrorReporter = std::function<void(const std::exception&)>;

    // The reporter of a failed save: the problem report by default.
    explicit SetupWizard(lib::persistance::PreferenceStore& store, ErrorReporter errorReporter = {},
                         QWidget* parent = nullptr);

    // Writes the four settings pages, then saves the store; true.
    bool performFinish();

public slots:
    void accept() override;

private:
    lib::persistance::PreferenceStore& preferenceStore_;
    ErrorReporter errorReporter_;
    UsageWizardPage* usagePage_ = nullptr;
    GeneralWizardPage* generalPage_ = nullptr;
    RestWizardPage* restPage_ = nullptr;
    MicroRestWizardPage* microRestPage_ = nullptr;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
