/*
 * Holds one help target for HelpContentManager; the constructor refuses a null target, so toString
 * and getContentRef can use contentRef_ without checking it.
 */
#include "lib/ui/help/HelpContentRef.h"

#include <utility>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::help {

HelpContentRef::HelpContentRef(std::shared_ptr<const reader::ContentRef> contentRef)
    : contentRef_(std::move(contentRef)) {
    if (!contentRef_) {
        throw util::NullPointerError("contentRef");
    }
}

std::string HelpContentRef::toString() const {
    return "HelpContentRef[ contentRef[" + contentRef_->toString() + "]]";
}

std::shared_ptr<const reader::ContentRef> HelpContentRef::getContentRef() const {
    return contentRef_;
}

}  // namespace dunmerrow::lib::ui::help
