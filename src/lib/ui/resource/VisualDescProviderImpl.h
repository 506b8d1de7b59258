#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "lib/nameditem/NamedItemProviderHelper.h"
#include "lib/ui/resource/VisualDescProvider.h"

namespace dunmerrow::lib::ui::resource {

// Reads a user-interface text file at once, with the rule file "visualdesc_rules.xml" that
// lies in this class's resource folder, and gives its entries by name.
class VisualDescProviderImpl : public VisualDescProvider {
public:
    // Parses the whole file. Fails with the reader's error (IoError, XmlParseError) or with the
    // error of a setter or store check that rejects an entry; IllegalStateError when the file
    // has no "uitext" root element.
    explicit VisualDescProviderImpl(const std::filesystem::path& storeUrl);

    std::shared_ptr<const VisualDesc> getVisualDesc(const std::string& name) const override;

    // Location of the rule file, resolved at the first call.
    static const std::filesystem::path& rulesUrl();

private:
    nameditem::NamedItemProviderHelper provider;
};

}  // namespace dunmerrow::lib::ui::resource
