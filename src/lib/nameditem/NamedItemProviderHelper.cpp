/*
 * Builds a NamedItemStore once, at construction: it loads the rule file, runs a Digester over the
 * data file and checks that the resulting object can be viewed as a NamedItemStore. Later lookups
 * only read that store.
 */
#include "lib/nameditem/NamedItemProviderHelper.h"

#include "lib/nameditem/Digester.h"
#include "lib/util/ClassCastError.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::nameditem {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.nameditem.NamedItemProviderHelper">;

}  // namespace

NamedItemProviderHelper::NamedItemProviderHelper(const std::filesystem::path& digesterRulesUrl,
                                                 const std::string& storeFileName,
                                                 const ClassRegistry& registry) {
    LOG4CPLUS_DEBUG(logger(), "digesterRulesURL[" << Digester::fileUrl(digesterRulesUrl) << "]");
    LOG4CPLUS_DEBUG(logger(), "storeFileName[" << storeFileName << "]");
    store = buildStore(digesterRulesUrl, storeFileName, registry);
}

NamedItemProviderHelper::NamedItemProviderHelper(const std::filesystem::path& digesterRulesUrl,
                                                 const std::filesystem::path& storeUrl,
                                                 const ClassRegistry& registry) {
    // The path becomes a file: URL here, so a relative location resolves against the working
    // folder at construction.
    const std::string storeText = Digester::fileUrl(storeUrl);
    LOG4CPLUS_DEBUG(logger(), "digesterRulesURL[" << Digester::fileUrl(digesterRulesUrl) << "]");
    LOG4CPLUS_DEBUG(logger(), "storeUrl[" << storeText << "]");
    store = buildStore(digesterRulesUrl, storeText, registry);
}

std::shared_ptr<NamedItemStore> NamedItemProviderHelper::buildStore(
    const std::filesystem::path& rules, const std::string& systemId,
    const ClassRegistry& registry) {
    // The rule file is read anew for each helper; nothing is cached between helpers.
    const Digester digester(DigesterRules::load(rules), registry);
    const RuleObject result = digester.parse(systemId);
    if (!result) {
        return nullptr;
    }
    // NamedItemStore is abstract and cannot be created itself, so this succeeds only when the
    // created class was registered with as<NamedItemStore>().
    std::shared_ptr<NamedItemStore> built = result.as<NamedItemStore>();
    if (!built) {
        throw util::ClassCastError(result.className() + " cannot be cast to " +
                                   "com.dunmerrow.lib.nameditem.NamedItemStore");
    }
    return built;
}

std::shared_ptr<NamedItem> NamedItemProviderHelper::getNamedItem(const std::string& name) const {
    return store ? store->getNamedItem(name) : nullptr;
}

}  // namespace dunmerrow::lib::nameditem
