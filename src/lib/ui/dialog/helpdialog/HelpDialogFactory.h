#pragma once

#include <optional>
#include <string>

namespace dunmerrow::lib::ui::dialog::helpdialog {

class HelpDialog;

// Owns the one help window. Every request closes the open window and builds a new one from
// the document's contents file; a contents file that cannot be read opens the problem report
// and leaves no window. UI thread only (calls from other threads are run there and waited
// for).
class HelpDialogFactory {
public:
    HelpDialogFactory() = delete;

    // Opens the window of the document at the page and, when given, the anchor in it.
    // The contents file is docDirName followed directly by contentHeadingsFileName.
    static void createHelpDialog(const std::string& dialogName, const std::string& docDirName,
                                 const std::string& contentHeadingsFileName,
                                 const std::string& documentFileName,
                                 const std::optional<std::string>& anchorName);

    // Opens the window of the document at its first heading.
    static void createHelpDialog(const std::string& dialogName, const std::string& docDirName,
                                 const std::string& contentHeadingsFileName);

    // The open help window, null when there is none.
    static HelpDialog* getHelpDialog();

    // Makes this factory open the help windows that HelpContentManager is asked for.
    static void installHelpWindowOpener();

private:
    // Closes the open window and builds the new one; false (after the problem report) when
    // it could not be built.
    static bool createDialog(const std::string& dialogName, const std::string& docDirName,
                             const std::string& contentHeadingsFileName);
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
