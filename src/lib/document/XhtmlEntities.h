#pragma once

#include <span>
#include <string_view>

namespace dunmerrow::lib::document {

// What the XHTML document types declare that a page's text depends on: their character entity
// sets, so that pages of these types read `&nbsp;`, `&eacute;` and the like without the DTDs.
class XhtmlEntities {
public:
    struct Entity {
        std::u16string_view name;  // viewing a literal: null-terminated
        char16_t character;
    };

    XhtmlEntities() = delete;

    static std::span<const Entity> entities();

    // Whether the public identifier names one of the XHTML 1.0 or 1.1 document types.
    static bool isXhtmlPublicId(std::u16string_view publicId);
};

}  // namespace dunmerrow::lib::document
