#pragma once

#include "view/dialog/settingsdialog/HostedPreferencePage.h"
#include "view/page/UsagePage.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for how usage is measured.
class UsagePreferencePage : public HostedPreferencePage<page::UsagePage> {
    Q_OBJECT

public:
    using HostedPreferencePage::HostedPreferencePage;

protected:
    std::unique_ptr<page::UsagePage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
