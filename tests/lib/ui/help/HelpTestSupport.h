#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"
#include "support/TempDir.h"

namespace dunmerrow::test::ui {

// Records the help-window requests made while it lives, in place of the help window.
class RecordingHelpWindow {
public:
    using Manager = lib::ui::help::HelpContentManager;

    RecordingHelpWindow()
        : previous_(Manager::setHelpWindowOpener([this](const Manager::HelpWindowRequest& request) {
              requests.push_back(request);
          })) {}
    ~RecordingHelpWindow() { Manager::setHelpWindowOpener(std::move(previous_)); }
    RecordingHelpWindow(const RecordingHelpWindow&) = delete;
    RecordingHelpWindow& operator=(const RecordingHelpWindow&) = delete;

    std::vector<Manager::HelpWindowRequest> requests;

private:
    Manager::HelpWindowOpener previous_;
};

// A user manual whose help-target list holds "UpdatesDialog" (updates.html),
// "PreferencePage.RestPreferencePage" and "WizardPage.RestPreferencePage" (rest.html), with
// the help content manager set up on it. Leaves the manager not set up.
class HelpContents {
public:
    static constexpr const char* DIR_PROPERTY = "test.help.directory";
    static constexpr const char* HEADINGS_PROPERTY = "test.help.contentheadings";
    static constexpr const char* LIST_PROPERTY = "test.help.contentreflist";

    HelpContents() {
        std::ofstream(dir_.path() / "refs.xml") << R"(<?xml version="1.0"?>
<contentRefList>
  <contentRef><referenceName>UpdatesDialog</referenceName>
    <documentFileName>updates.html</documentFileName></contentRef>
  <contentRef><referenceName>PreferencePage.RestPreferencePage</referenceName>
    <documentFileName>rest.html</documentFileName></contentRef>
  <contentRef><referenceName>WizardPage.RestPreferencePage</referenceName>
    <documentFileName>rest.html</documentFileName></contentRef>
</contentRefList>
)";
        using lib::util::SystemProperties;
        SystemProperties::setProperty(DIR_PROPERTY, directory());
        SystemProperties::setProperty(HEADINGS_PROPERTY, "headings.xml");
        SystemProperties::setProperty(LIST_PROPERTY, "refs.xml");
        RecordingHelpWindow::Manager::setup("HelpDialog", DIR_PROPERTY, HEADINGS_PROPERTY,
                                            LIST_PROPERTY);
    }

    ~HelpContents() {
        using lib::util::SystemProperties;
        SystemProperties::clearProperty(DIR_PROPERTY);
        SystemProperties::clearProperty(HEADINGS_PROPERTY);
        SystemProperties::clearProperty(LIST_PROPERTY);
        tearDownManager();
    }

    HelpContents(const HelpContents&) = delete;
    HelpContents& operator=(const HelpContents&) = delete;

    // The folder value, with its trailing separator.
    std::string directory() const { return dir_.path().string() + "/"; }

    // A failed set-up leaves the manager not set up.
    static void tearDownManager() {
        try {
            RecordingHelpWindow::Manager::setup("HelpDialog", "test.help.unset", "test.help.unset",
                                                "test.help.unset");
        } catch (const lib::util::NullPointerError&) {
        }
    }

private:
    TempDir dir_;
};

}  // namespace dunmerrow::test::ui
