// The rule-driven XML reader: the input is a rule file, then a form feed, then a data file.
// Either part may be anything; reading must end in a result or a std::exception.
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "lib/nameditem/ClassRegistry.h"
#include "lib/nameditem/Digester.h"
#include "lib/nameditem/DigesterRules.h"
#include "lib/ui/reader/ContentRefProviderImpl.h"

namespace nameditem = dunmerrow::lib::nameditem;
namespace fuzz = dunmerrow::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    // Registers the contents-list classes, so that rules can make real objects.
    dunmerrow::lib::ui::reader::ContentRefProviderImpl::rulesURL();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const auto split = input.find('\f');
    const auto rules = fuzz::scratchDir() / "rules.xml";
    const auto items = fuzz::scratchDir() / "data.xml";
    fuzz::writeFile(rules, input.substr(0, split));
    fuzz::writeFile(items, split == std::string_view::npos ? "" : input.substr(split + 1));
    try {
        const nameditem::Digester digester(nameditem::DigesterRules::load(rules),
                                           nameditem::ClassRegistry::global());
        digester.parse(items.string());
    } catch (const std::exception&) {
    }
    return 0;
}
