#pragma once

#include <string>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::action {

// Opens a web address in the desktop's browser. The first name labels the action; the text of
// the second entry is the address, unless the caller names a system property (an installation
// setting such as "maravane.supportPage.url") whose value, when set, replaces it.
class HyperLinkAction : public VisualDescAction {
    Q_OBJECT

public:
    // A missing link entry fails with the lookup error.
    HyperLinkAction(const std::string& name, const std::string& linkName,
                    QObject* parent = nullptr);
    HyperLinkAction(const std::string& name, const std::string& linkName,
                    const std::string& overrideProperty, QObject* parent = nullptr);

    const std::string& getHyperLink() const { return hyperLink_; }

public slots:
    // Logs "Opening hyperLink[<address>]" and hands an http or https address to the desktop;
    // a warning box tells the user when the desktop could not open it. Other addresses are
    // logged and ignored.
    void run() override;

private:
    std::string hyperLink_;
};

}  // namespace dunmerrow::lib::ui::action
