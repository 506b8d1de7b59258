#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "lib/nameditem/ClassRegistry.h"
#include "lib/nameditem/NamedItemProvider.h"
#include "lib/nameditem/NamedItemStore.h"

namespace dunmerrow::lib::nameditem {

// Items by name from an XML data file, read once with the rules of a rule file. The object
// the rules create for the data file's root element must be a NamedItemStore.
class NamedItemProviderHelper : public NamedItemProvider {
public:
    // The data file is named by a system identifier: a file path (relative to the working
    // folder) or a "file:" URL.
    NamedItemProviderHelper(const std::filesystem::path& digesterRulesUrl,
                            const std::string& storeFileName,
                            const ClassRegistry& registry = ClassRegistry::global());
    // The data file is given by its location.
    NamedItemProviderHelper(const std::filesystem::path& digesterRulesUrl,
                            const std::filesystem::path& storeUrl,
                            const ClassRegistry& registry = ClassRegistry::global());

    // The store's item of that name; null when it holds none, and for every name when the
    // data file's root element matched no rule (no store was made).
    std::shared_ptr<NamedItem> getNamedItem(const std::string& name) const override;

    // The store, or null when the data file's root element matched no rule.
    std::shared_ptr<NamedItemStore> getStore() const { return store; }

private:
    static std::shared_ptr<NamedItemStore> buildStore(const std::filesystem::path& rules,
                                                      const std::string& systemId,
                                                      const ClassRegistry& registry);

    std::shared_ptr<NamedItemStore> store;
};

}  // namespace dunmerrow::lib::nameditem
