#pragma once

#include <memory>
#include <string>

#include "lib/ui/reader/ContentRef.h"

namespace dunmerrow::lib::ui::reader {

// Gives help targets by reference name.
class ContentRefProvider {
public:
    virtual ~ContentRefProvider() = default;

    // The target of that name, or null.
    virtual std::shared_ptr<ContentRef> getContentRef(const std::string& referenceName) const = 0;
};

}  // namespace dunmerrow::lib::ui::reader
