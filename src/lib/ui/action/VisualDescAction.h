#pragma once

#include <QAction>

#include <memory>
#include <optional>
#include <string>

#include "lib/ui/resource/VisualDesc.h"

namespace dunmerrow::lib::ui::action {

// A command whose text, tooltip and menu images come from the visual description named after
// it: text (with '&' marking the mnemonic), tooltip when the entry has one, the normal icon
// from imageName and the disabled icon from disabledImageName. The tool-bar images are left
// to ToolItemHelper. Triggering the action calls run(), which does nothing here.
class VisualDescAction : public QAction {
    Q_OBJECT

public:
    // Lookup errors of the name pass through.
    explicit VisualDescAction(const std::string& name, QObject* parent = nullptr);

    virtual std::shared_ptr<const resource::VisualDesc> getVisualDesc() const;

    // The tooltip as set from the entry or later: absent when none was set (QAction::toolTip
    // then falls back to the text), possibly empty.
    std::optional<std::string> getToolTipText() const { return toolTipText_; }
    void setToolTipText(std::optional<std::string> toolTip);

public slots:
    virtual void run() {}

private:
    std::shared_ptr<const resource::VisualDesc> desc_;
    std::optional<std::string> toolTipText_;
};

}  // namespace dunmerrow::lib::ui::action
