#include "lib/nameditem/DigesterRules.h"

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "lib/document/XercesPlatform.h"

namespace dunmerrow::lib::nameditem {

namespace {

using document::XercesPlatform;

std::string joinPattern(const std::string& prefix, const std::string& pattern) {
    // Either side may be empty: a rule with no pattern attribute takes its enclosing prefix as it
    // is, and a top-level pattern gets no leading slash.
    if (prefix.empty()) {
        return pattern;
    }
    if (pattern.empty()) {
        return prefix;
    }
    return prefix + "/" + pattern;
}

// Builds the rules while the rule file is read.
class RuleFileHandler : public xercesc::DefaultHandler {
public:
    explicit RuleFileHandler(DigesterRules& rules) : rules_(rules) {}

    void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }

    void startElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                      const XMLCh* const qname, const xercesc::Attributes& attributes) override {
        const std::string element = XercesPlatform::toUtf8(qname);
        const std::string prefix = prefixes_.empty() ? std::string() : prefixes_.back();
        // The first element must be digester-rules; its empty prefix is the base of every pattern.
        if (prefixes_.empty()) {
            if (element != "digester-rules") {
                fail("root element [" + element + "] is not digester-rules");
            }
            prefixes_.push_back(prefix);
            return;
        }
        if (element == "pattern") {
            // Nested values build the path: "store" holding "item" gives prefix "store/item", and
            // a rule inside it with pattern "name" gets "store/item/name".
            prefixes_.push_back(joinPattern(prefix, required(attributes, element, "value")));
            return;
        }
        const std::string pattern = joinPattern(prefix, attribute(attributes, "pattern"));
        if (element == "object-create-rule") {
            rules_.add({DigesterRules::Kind::ObjectCreate, pattern,
                        required(attributes, element, "classname")});
        } else if (element == "call-method-rule") {
            const std::string paramCount = attribute(attributes, "paramcount");
            if (paramCount != "0") {
                fail("call-method-rule paramcount[" + paramCount + "] is not supported");
            }
            rules_.add({DigesterRules::Kind::CallMethod, pattern,
                        required(attributes, element, "methodname")});
        } else if (element == "set-next-rule") {
            rules_.add({DigesterRules::Kind::SetNext, pattern,
                        required(attributes, element, "methodname")});
        } else {
            fail("rule element [" + element + "] is not supported");
        }
        // Every element pushes exactly one prefix, rule elements their unchanged one, so the pop
        // in endElement always removes the entry of the element being closed.
        prefixes_.push_back(prefix);
    }

    void endElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                    const XMLCh* const /*qname*/) override {
        prefixes_.pop_back();
    }

private:
    static std::string attribute(const xercesc::Attributes& attributes, const char* name) {
        return XercesPlatform::toUtf8(attributes.getValue(XercesPlatform::toXml(name).c_str()));
    }

    std::string required(const xercesc::Attributes& attributes, const std::string& element,
                         const char* name) const {
        std::string value = attribute(attributes, name);
        // An empty value counts as missing.
        if (value.empty()) {
            fail(element + " lacks the attribute " + name);
        }
        return value;
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw XercesPlatform::errorAt(locator_, message);
    }

    DigesterRules& rules_;
    const xercesc::Locator* locator_ = nullptr;
    std::vector<std::string> prefixes_;
};

}  // namespace

DigesterRules DigesterRules::load(const std::filesystem::path& ruleFile) {
    DigesterRules rules;
    RuleFileHandler handler(rules);
    // The handler fills the local rules through its reference during the parse; any failure throws
    // before they are returned.
    XercesPlatform::parseSax(ruleFile, ruleFile.string(), handler);
    return rules;
}

void DigesterRules::add(Rule rule) {
    // Rules of one pattern keep the order of add calls; the key is copied before the rule is moved
    // into the map.
    std::string pattern = rule.pattern;
    rules_[pattern].push_back(std::move(rule));
}

std::vector<const DigesterRules::Rule*> DigesterRules::match(const std::string& path) const {
    const std::vector<Rule>* found = nullptr;
    auto exact = rules_.find(path);
    if (exact != rules_.end()) {
        found = &exact->second;
    } else {
        std::size_t longest = 0;
        for (const auto& [pattern, rules] : rules_) {
            if (!pattern.starts_with("*/") || pattern.size() <= longest) {
                continue;
            }
            const std::string_view tail = std::string_view(pattern).substr(1);  // "/name..."
            if (path == tail.substr(1) || path.ends_with(tail)) {
                found = &rules;
                longest = pattern.size();
            }
        }
    }
    // The pointers refer into the map and stay valid only while these rules are not changed.
    std::vector<const Rule*> result;
    if (found != nullptr) {
        for (const Rule& rule : *found) {
            result.push_back(&rule);
        }
    }
    return result;
}

}  // namespace dunmerrow::lib::nameditem
