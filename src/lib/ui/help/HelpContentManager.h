#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lib/ui/help/HelpContentRef.h"

class QAbstractButton;
class QWidget;

namespace dunmerrow::lib::ui::help {

// Context help by reference name: resolves names through the user manual's help-target list
// and opens the help window at the target's page and anchor. UI thread only.
//
// Until setup() has succeeded (and after a failed one) no name resolves and every help
// request does nothing.
class HelpContentManager {
public:
    // What the help window is asked to show: the document (its folder and contents file) and,
    // for context help, the page and the anchor in it; without a page, the first heading.
    struct HelpWindowRequest {
        std::string dialogName;
        std::string documentDirName;
        std::string contentHeadingsFileName;
        std::optional<std::string> documentFileName;
        std::optional<std::string> anchor;
    };
    // Opens (or replaces) the help window; installed by the help window's factory.
    using HelpWindowOpener = std::function<void(const HelpWindowRequest&)>;

    HelpContentManager() = delete;

    // The arguments after the first name system properties: the manual's folder (ending with
    // a path separator), its contents file and its help-target list. The list at the folder
    // value followed directly by the list's name is read whole here. NullPointerError named
    // after a property that is not set; IllegalStateError "Failed to read help content
    // references" with the read failure nested when the list cannot be read.
    static void setup(const std::string& helpDialogName, const std::string& documentDirNameProperty,
                      const std::string& contentHeadingsFileNameProperty,
                      const std::string& contentRefFileNameProperty);

    static bool isSetupComplete();

    // A new handle on the target of that name; null when not set up, or (with a warning in
    // the log) when the list holds no such name.
    static std::shared_ptr<HelpContentRef> createHelpContentRef(const std::string& referenceName);

    // Opens the help window at the target; nothing when not set up or for a null handle.
    static void performHelp(const std::shared_ptr<const HelpContentRef>& helpContentRef);

    // Pressing the button opens help at the target of that name; nothing is attached when the
    // name does not resolve.
    static void addButtonHelpSelection(QAbstractButton* button, const std::string& referenceName);

    // F1 on the control (or a widget inside it) opens help at the target of that name; nothing
    // is attached when the name does not resolve.
    static void addControlHelpSelection(QWidget* control, const std::string& referenceName);

    // Installs the help window's opener and returns the previous one.
    static HelpWindowOpener setHelpWindowOpener(HelpWindowOpener opener);

    // Hands the request to the installed opener; without one the request is logged and
    // dropped.
    static void openHelpWindow(const HelpWindowRequest& request);
};

}  // namespace dunmerrow::lib::ui::help
