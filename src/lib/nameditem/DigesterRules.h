#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dunmerrow::lib::nameditem {

// The rules of one rule file in the `digester-rules` vocabulary: `pattern` (nested values
// join into a path), `object-create-rule`, `call-method-rule` with paramcount "0" (the
// element's trimmed body as the one argument) and `set-next-rule`, each by element path.
class DigesterRules {
public:
    enum class Kind { ObjectCreate, CallMethod, SetNext };

    struct Rule {
        Kind kind;
        std::string pattern;
        // The class name of an object-create rule, else the method name.
        std::string name;
    };

    // Reads a rule file. IoError when it cannot be read, XmlParseError when it is not
    // well-formed or uses a rule this reader does not support.
    static DigesterRules load(const std::filesystem::path& ruleFile);

    // Adds a rule after those already held for its pattern.
    void add(Rule rule);

    // The rules for an element path ("a/b/c"), in the order they were added: those of the
    // exact path, else those of the longest "*/..." pattern that ends the path, else none.
    std::vector<const Rule*> match(const std::string& path) const;

private:
    std::map<std::string, std::vector<Rule>> rules_;
};

}  // namespace dunmerrow::lib::nameditem
