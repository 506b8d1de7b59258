#pragma once

#include <memory>
#include <string>

#include "lib/ui/reader/ContentRef.h"

namespace dunmerrow::lib::ui::help {

class HelpContentManager;

// Handle of one help target; only HelpContentManager makes them.
class HelpContentRef {
public:
    virtual ~HelpContentRef() = default;

    // "HelpContentRef[ contentRef[<target's text form>]]"
    virtual std::string toString() const;
    virtual std::shared_ptr<const reader::ContentRef> getContentRef() const;

private:
    friend class HelpContentManager;

    // NullPointerError "contentRef" for a null target.
    explicit HelpContentRef(std::shared_ptr<const reader::ContentRef> contentRef);

    std::shared_ptr<const reader::ContentRef> contentRef_;
};

}  // namespace dunmerrow::lib::ui::help
