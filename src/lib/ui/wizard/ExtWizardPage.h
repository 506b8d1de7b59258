#pragma once

#include <QPixmap>
#include <QString>
#include <QWizardPage>

#include <memory>
#include <string>

#include "lib/ui/help/HelpContentRef.h"

namespace dunmerrow::lib::ui::wizard {

// A wizard page tied to a target in the help contents, named by the page identifier. F1 on the
// page and the wizard's Help button (its owner connects QWizard::helpRequested to the current
// page's performHelp) open help there; without a target they do nothing.
class ExtWizardPage : public QWizardPage {
    Q_OBJECT

public:
    // The title image shows at the right of the wizard's title area.
    ExtWizardPage(const QString& pageName, const QString& title, const QPixmap& titleImage,
                  std::string pageIdent, QWidget* parent = nullptr);

    const std::string& getPageIdent() const { return pageIdent_; }
    // Null when the help contents are not set up or hold no such target.
    const std::shared_ptr<help::HelpContentRef>& getHelpContentRef() const {
        return helpContentRef_;
    }

public slots:
    virtual void performHelp();

private:
    std::shared_ptr<help::HelpContentRef> helpContentRef_;
    std::string pageIdent_;
};

}  // namespace dunmerrow::lib::ui::wizard
