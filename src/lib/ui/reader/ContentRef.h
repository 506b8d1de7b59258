#pragma once

#include <optional>
#include <string>

#include "lib/nameditem/NamedItem.h"

namespace dunmerrow::lib::ui::reader {

// A help target: the reference name of a named anchor and the page that holds it.
class ContentRef : public nameditem::NamedItem {
public:
    // The reference name (the anchor's name).
    std::optional<std::string> getName() const override = 0;
    // The page's file name, relative to the document folder.
    virtual std::optional<std::string> getDocumentFileName() const = 0;
};

}  // namespace dunmerrow::lib::ui::reader
