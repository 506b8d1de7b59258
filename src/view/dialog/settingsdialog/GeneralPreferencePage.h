/*
 * Declares the settings dialog's general entry as a HostedPreferencePage over GeneralPage. It
 * reuses the inherited store-taking constructor and adds only the factory for the hosted page.
 */
#pragma once

#include "view/dialog/settingsdialog/HostedPreferencePage.h"
#include "view/page/GeneralPage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for window behaviour.
class GeneralPreferencePage : public HostedPreferencePage<page::GeneralPage> {
    Q_OBJECT

public:
    using HostedPreferencePage::HostedPreferencePage;

protected:
    // Called from createContents when the entry's controls are made.
    std::unique_ptr<page::GeneralPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
