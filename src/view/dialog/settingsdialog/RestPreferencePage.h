/*
 * Declares the settings dialog's rest-break entry as a HostedPreferencePage over RestPage. It
 * reuses the store-taking constructor and adds only the factory for the hosted page.
 */
#pragma once

#include "view/dialog/settingsdialog/HostedPreferencePage.h"
#include "view/page/RestPage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for rest breaks.
class RestPreferencePage : public HostedPreferencePage<page::RestPage> {
    Q_OBJECT

public:
    using HostedPreferencePage::HostedPreferencePage;

protected:
    // Called once, from createContents, when the entry's controls are first made.
    std::unique_ptr<page::RestPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
