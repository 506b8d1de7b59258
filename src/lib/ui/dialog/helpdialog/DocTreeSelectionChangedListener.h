#pragma once

#include <QPointer>

#include <string>

#include "lib/ui/reader/ContentHeading.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

class LocalDocumentBrowser;

// Shows the selected heading of the contents tree: its page at its anchor.
class DocTreeSelectionChangedListener {
public:
    DocTreeSelectionChangedListener(LocalDocumentBrowser* browser, std::string docDirName);

    // firstSelected: the first selected heading, null for an empty selection (nothing then).
    // A heading without a page file name is logged and shows nothing.
    void selectionChanged(const reader::ContentHeading* firstSelected);

private:
    QPointer<LocalDocumentBrowser> browser;
    std::string docDirName;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
