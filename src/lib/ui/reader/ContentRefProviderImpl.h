#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "lib/nameditem/NamedItemProviderHelper.h"
#include "lib/ui/reader/ContentRefProvider.h"

namespace dunmerrow::lib::ui::reader {

// The help targets of one "contentRefList.xml", read whole by the constructor.
class ContentRefProviderImpl : public ContentRefProvider {
public:
    // The list file's path (relative to the working folder). Failures reach the caller:
    // IoError, XmlParseError, and the errors of ContentRefImpl and ContentRefStore.
    explicit ContentRefProviderImpl(const std::string& contentRefFileName);

    // Null also when the list file's root element is not `contentRefList` (no store).
    std::shared_ptr<ContentRef> getContentRef(const std::string& referenceName) const override;

    // The built-in rule file "contentref_rules.xml" beside this class.
    static const std::filesystem::path& rulesURL();

private:
    nameditem::NamedItemProviderHelper provider;
};

}  // namespace dunmerrow::lib::ui::reader
