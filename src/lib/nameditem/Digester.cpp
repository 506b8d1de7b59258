/*
 * Reads a data file by SAX through RuleHandler. The handler tracks the slash-joined path of open
 * elements, asks DigesterRules which rules match each path, and runs them against a stack of
 * created objects. Objects are created when their element starts; at element end its rules run in
 * reverse order, popping the objects made there. Digester also turns system identifiers into file
 * paths, accepting plain paths and local file: URLs only.
 */
#include "lib/nameditem/Digester.h"

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <cctype>
#include <vector>

#include "lib/document/XercesPlatform.h"
#include "lib/util/IoError.h"

namespace dunmerrow::lib::nameditem {

namespace {

using document::XercesPlatform;

// Leading and trailing characters up to U+0020 removed.
std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Bytes are compared unsigned, so bytes of non-ASCII UTF-8 characters (0x80 and up) are kept
    // and only spaces and control characters are cut: "  abc\n" gives "abc".
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Applies the rules while the data file is read.
class RuleHandler : public xercesc::DefaultHandler {
public:
    RuleHandler(const DigesterRules& rules, const ClassRegistry& registry)
        : rules_(rules), registry_(registry) {}

    RuleObject root() const { return root_; }

    void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }

    void startElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                      const XMLCh* const qname,
                      const xercesc::Attributes& /*attributes*/) override {
        // The path length before this element is saved so endElement can cut the path back:
        // entering "c" under "a/b" saves 3 and makes "a/b/c".
        pathLengths_.push_back(path_.size());
        if (!path_.empty()) {
            path_ += '/';
        }
        path_ += XercesPlatform::toUtf8(qname);
        elements_.push_back({{}, rules_.match(path_)});
        for (const DigesterRules::Rule* rule : elements_.back().rules) {
            if (rule->kind == DigesterRules::Kind::ObjectCreate) {
                create(*rule);
            }
        }
    }

    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        if (!elements_.empty()) {
            // Text goes only to the innermost open element, so a parent's body holds its own text
            // but none of its children's; pieces delivered in several calls are joined here.
            elements_.back().body.append(chars, length);
        }
    }

    void endElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                    const XMLCh* const /*qname*/) override {
        Element element = std::move(elements_.back());
        elements_.pop_back();
        const std::string body = XercesPlatform::toUtf8(element.body.c_str());
        // Rules end in the reverse of the order in which they began.
        for (auto rule = element.rules.rbegin(); rule != element.rules.rend(); ++rule) {
            // With [object-create, set-next] on one element, set-next runs while the new object is
            // still on top and its parent is below it; only afterwards is the object popped.
            switch ((*rule)->kind) {
                case DigesterRules::Kind::ObjectCreate:
                    stack_.pop_back();
                    break;
                case DigesterRules::Kind::CallMethod:
                    // The method goes to the object on top of the stack: this element's own object
                    // when it also has a create rule, else that of the nearest enclosing element
                    // that made one.
                    callMethod(**rule, trimmed(body));
                    break;
                case DigesterRules::Kind::SetNext:
                    setNext(**rule);
                    break;
            }
        }
        path_.resize(pathLengths_.back());
        pathLengths_.pop_back();
    }

private:
    struct Element {
        std::u16string body;
        std::vector<const DigesterRules::Rule*> rules;
    };

    void create(const DigesterRules::Rule& rule) {
        std::shared_ptr<const RuleClass> type = registry_.find(rule.name);
        if (!type) {
            fail("object-create-rule: class[" + rule.name + "] is not registered");
        }
        RuleObject object = type->create();
        // Only the first object ever created becomes the root; it stays the result after it has
        // been popped.
        if (!root_) {
            root_ = object;
        }
        stack_.push_back(std::move(object));
    }

    void callMethod(const DigesterRules::Rule& rule, const std::string& text) {
        if (stack_.empty()) {
            fail("call-method-rule: no object for method[" + rule.name + "]");
        }
        const RuleObject& target = stack_.back();
        const RuleClass::TextMethod* method = target.type().textMethod(rule.name);
        if (method == nullptr) {
            fail("call-method-rule: class[" + target.className() + "] has no method[" + rule.name +
                 "]");
        }
        (*method)(target.get(), text);
    }

    void setNext(const DigesterRules::Rule& rule) {
        if (stack_.size() < 2) {
            fail("set-next-rule: no parent object for method[" + rule.name + "]");
        }
        // The child is the object on top and its parent the one just below; an argument of the
        // wrong type fails with ClassCastError inside the object method.
        const RuleObject& child = stack_[stack_.size() - 1];
        const RuleObject& parent = stack_[stack_.size() - 2];
        const RuleClass::ObjectMethod* method = parent.type().objectMethod(rule.name);
        if (method == nullptr) {
            fail("set-next-rule: class[" + parent.className() + "] has no method[" + rule.name +
                 "]");
        }
        (*method)(parent.get(), child);
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw XercesPlatform::errorAt(locator_, message);
    }

    const DigesterRules& rules_;
    const ClassRegistry& registry_;
    const xercesc::Locator* locator_ = nullptr;
    std::string path_;
    std::vector<std::size_t> pathLengths_;
    std::vector<Element> elements_;
    std::vector<RuleObject> stack_;
    RuleObject root_;
};

bool hasScheme(const std::string& text) {
    const auto colon = text.find(':');
    // A scheme needs at least two characters before the colon, so "C:/data.xml" is read as a path,
    // not as a URL with scheme "C".
    if (colon == std::string::npos || colon < 2) {
        return false;
    }
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first character must be a letter, the rest letters, digits, '+', '-' or '.':
        // "my-file:x" has a scheme, "1x:y" does not.
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.') ||
            (i == 0 && !std::isalpha(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace

Digester::Digester(DigesterRules rules, const ClassRegistry& registry)
    : rules_(std::move(rules)), registry_(registry) {}

std::string Digester::fileUrl(const std::filesystem::path& file) {
    // A relative path is resolved against the working folder at the time of the call: with working
    // folder /work, "data/../store.xml" gives "file:/work/store.xml".
    return "file:" + std::filesystem::absolute(file).lexically_normal().generic_string();
}

std::filesystem::path Digester::filePath(const std::string& systemId) {
    if (!hasScheme(systemId)) {
        return std::filesystem::path(systemId);
    }
    if (!systemId.starts_with("file:")) {
        throw util::IoError(systemId + " (only file paths and file: URLs are read)");
    }
    std::string path = systemId.substr(5);
    if (path.starts_with("//")) {
        // "file://host/path": only the local host is accepted.
        const auto slash = path.find('/', 2);
        const std::string host = path.substr(2, slash == std::string::npos ? slash : slash - 2);
        if (!host.empty() && host != "localhost") {
            throw util::IoError(systemId + " (not a local file)");
        }
        path = slash == std::string::npos ? std::string("/") : path.substr(slash);
    }
    return std::filesystem::path(path);
}

RuleObject Digester::parse(const std::string& systemId) const {
    // A fresh handler for each call keeps the path, stack and root of separate parses apart, so
    // one Digester can read several files.
    RuleHandler handler(rules_, registry_);
    XercesPlatform::parseSax(filePath(systemId), systemId, handler);
    return handler.root();
}

}  // namespace dunmerrow::lib::nameditem
