/*
 * Parses a help document's contents file into a ContentHeading tree, using a rule file and a
 * heading class registered once on first use.
 */
#include "lib/ui/reader/ContentsTable.h"

#include "lib/nameditem/ClassRegistry.h"
#include "lib/nameditem/Digester.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::reader {

namespace {

using nameditem::ClassRegistry;
using nameditem::RuleClass;

// The rules of the contents file; the heading class is registered on first use.
const std::filesystem::path& rulesFile() {
    static const std::filesystem::path rules = [] {
        // The setLevel rule goes through a lambda because ContentHeading has two setLevel
        // overloads; the lambda picks the text one. Because addChildHeading is the link rule,
        // level steps are enforced while parsing.
        ClassRegistry::global().add(
            RuleClass::define<ContentHeading>("com.dunmerrow.lib.ui.reader.ContentHeading")
                .text("setHeadingText", &ContentHeading::setHeadingText)
                .text("setAnchorName", &ContentHeading::setAnchorName)
                .text("setDocumentFileName", &ContentHeading::setDocumentFileName)
                .text("setLevel", [](ContentHeading& heading,
                                     const std::string& level) { heading.setLevel(level); })
                .object("addChildHeading", &ContentHeading::addChildHeading));
        return util::Resources::resolve("contentheading_rules.xml", "com.dunmerrow.lib.ui.reader");
    }();
    return rules;
}

}  // namespace

ContentsTable::ContentsTable(const std::string& contentsFile) {
    const nameditem::Digester digester(nameditem::DigesterRules::load(rulesFile()),
                                       ClassRegistry::global());
    // Errors from loading the rules or from parsing propagate out of the constructor; nothing here
    // catches them.
    rootHeading = digester.parse(contentsFile).as<ContentHeading>();
}

}  // namespace dunmerrow::lib::ui::reader
