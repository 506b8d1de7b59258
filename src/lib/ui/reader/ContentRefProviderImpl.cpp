/*
 * Reads the help-target list through NamedItemProviderHelper, using a rule file and class
 * registrations made once, then serves lookups by casting the helper's named items to ContentRef.
 */
#include "lib/ui/reader/ContentRefProviderImpl.h"

#include "lib/nameditem/ClassRegistry.h"
#include "lib/ui/reader/ContentRefImpl.h"
#include "lib/ui/reader/ContentRefStore.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::reader {

using nameditem::ClassRegistry;
using nameditem::NamedItem;
using nameditem::NamedItemStore;
using nameditem::RuleClass;

const std::filesystem::path& ContentRefProviderImpl::rulesURL() {
    // The list's classes are registered on first use.
    static const std::filesystem::path rules = [] {
        ClassRegistry::global().add(
            RuleClass::define<ContentRefStore>("com.dunmerrow.lib.ui.reader.ContentRefStore")
                .as<NamedItemStore>()
                .object("addNamedItem", &ContentRefStore::addNamedItem));
        ClassRegistry::global().add(
            RuleClass::define<ContentRefImpl>("com.dunmerrow.lib.ui.reader.ContentRefImpl")
                .as<ContentRef>()
                .as<NamedItem>()
                .text("setName", &ContentRefImpl::setName)
                .text("setDocumentFileName", &ContentRefImpl::setDocumentFileName));
        return util::Resources::resolve("contentref_rules.xml", "com.dunmerrow.lib.ui.reader");
    }();
    return rules;
}

// Calling rulesURL in the initializer makes sure the classes are registered before provider reads
// the list.
ContentRefProviderImpl::ContentRefProviderImpl(const std::string& contentRefFileName)
    : provider(rulesURL(), contentRefFileName) {}

std::shared_ptr<ContentRef> ContentRefProviderImpl::getContentRef(
    const std::string& referenceName) const {
    // The cast also gives null when the item under that name is not a ContentRef.
    return std::dynamic_pointer_cast<ContentRef>(provider.getNamedItem(referenceName));
}

}  // namespace dunmerrow::lib::ui::reader
