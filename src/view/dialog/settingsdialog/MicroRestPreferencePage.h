/*
 * Declares the settings dialog's microrest entry as a HostedPreferencePage over MicroRestPage. It
 * reuses the store-taking constructor and adds only the factory for the hosted page.
 */
#pragma once

#include "view/dialog/settingsdialog/HostedPreferencePage.h"
#include "view/page/MicroRestPage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for microrests.
class MicroRestPreferencePage : public HostedPreferencePage<page::MicroRestPage> {
    Q_OBJECT

public:
    using HostedPreferencePage::HostedPreferencePage;

protected:
    // Called once, from createContents, when the entry's controls are first made.
    std::unique_ptr<page::MicroRestPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
