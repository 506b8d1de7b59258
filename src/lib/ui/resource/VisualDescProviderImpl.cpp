/*
 * Builds the visual-description provider on the generic named-item reader, which applies a rule
 * file mapping XML to classes and setter calls to the store file. The rule classes are added to
 * the global ClassRegistry once, before the first provider is built, because the constructor's
 * member initialiser calls registeredClasses(). Lookups return the reader's named items cast down
 * to VisualDesc.
 */
#include "lib/ui/resource/VisualDescProviderImpl.h"

#include "lib/nameditem/ClassRegistry.h"
#include "lib/nameditem/RuleClass.h"
#include "lib/ui/resource/VisualDescImpl.h"
#include "lib/ui/resource/VisualDescStore.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::resource {

namespace {

using nameditem::ClassRegistry;
using nameditem::NamedItem;
using nameditem::NamedItemStore;
using nameditem::RuleClass;

// The classes and methods that the rule file names.
const ClassRegistry& registeredClasses() {
    // A static local set by a lambda makes registration happen once per process, even with
    // concurrent first calls; the bool itself carries no meaning.
    static const bool registered = [] {
        ClassRegistry& registry = ClassRegistry::global();
        // The store class is exposed as a NamedItemStore, and addNamedItem is the method through
        // which each parsed object reaches it.
        registry.add(
            RuleClass::define<VisualDescStore>("com.dunmerrow.lib.ui.resource.VisualDescStore")
                .as<NamedItemStore>()
                .object<NamedItem>("addNamedItem", &VisualDescStore::addNamedItem));
        // The entry class is exposed both as NamedItem, so it can be passed to addNamedItem, and
        // as VisualDesc, so the lookups can cast to it; each text binding maps a method name in
        // the rules to a setter that takes a string.
        registry.add(
            RuleClass::define<VisualDescImpl>("com.dunmerrow.lib.ui.resource.VisualDescImpl")
                .as<NamedItem>()
                .as<VisualDesc>()
                .text("setName", &VisualDescImpl::setName)
                .text("setText", &VisualDescImpl::setText)
                .text("setToolItemText", &VisualDescImpl::setToolItemText)
                .text("setToolTip", &VisualDescImpl::setToolTip)
                .text("setImageName", &VisualDescImpl::setImageName)
                .text("setDisabledImageName", &VisualDescImpl::setDisabledImageName)
                .text("setToolBarImageName", &VisualDescImpl::setToolBarImageName)
                .text("setToolBarHotImageName", &VisualDescImpl::setToolBarHotImageName)
                .text("setToolBarDisabledImageName", &VisualDescImpl::setToolBarDisabledImageName));
        return true;
    }();
    (void)registered;
    // Returned on every call; only the first call adds the classes.
    return ClassRegistry::global();
}

}  // namespace

const std::filesystem::path& VisualDescProviderImpl::rulesUrl() {
    // Resolved once against the package name; later calls return the same path.
    static const std::filesystem::path url =
        util::Resources::resolve("visualdesc_rules.xml", "com.dunmerrow.lib.ui.resource");
    return url;
}

VisualDescProviderImpl::VisualDescProviderImpl(const std::filesystem::path& storeUrl)
    : provider(rulesUrl(), storeUrl, registeredClasses()) {
    // Parsing finished but produced no store object; failing here means a provider never exists
    // without one.
    if (!provider.getStore()) {
        throw util::IllegalStateError("No uitext element in " + storeUrl.string());
    }
}

std::shared_ptr<const VisualDesc> VisualDescProviderImpl::getVisualDesc(
    const std::string& name) const {
    // A held item that is not a VisualDesc also comes back null, just like an unknown name.
    return std::dynamic_pointer_cast<const VisualDesc>(provider.getNamedItem(name));
}

}  // namespace dunmerrow::lib::ui::resource
