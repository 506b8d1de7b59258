#pragma once

#include <string>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::action {

// Opens a document (user manual, release notes) in the help window at its first heading.
class DocumentAction : public VisualDescAction {
    Q_OBJECT

public:
    // The document's folder and contents file are read once, here, from the system properties
    // of those names; NullPointerError named after a property that is not set.
    DocumentAction(const std::string& name, std::string dialogName,
                   const std::string& documentDirNameProperty,
                   const std::string& contentHeadingsFileNameProperty, QObject* parent = nullptr);

    const std::string& getDialogName() const { return dialogName_; }
    const std::string& getDocumentDirName() const { return documentDirName_; }
    const std::string& getContentHeadingsFileName() const { return contentHeadingsFileName_; }

public slots:
    // Replaces any open help window by one on this document.
    void run() override;

private:
    std::string dialogName_;
    std::string documentDirName_;
    std::string contentHeadingsFileName_;
};

}  // namespace dunmerrow::lib::ui::action
