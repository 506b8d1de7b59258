/*
 * Tests how digester rules are matched to element paths and loaded from a rules file, and how
 * Digester turns system identifiers into local file paths and back. namesFor and the kinds lambda
 * flatten the rules that match a path into plain lists, in the order match returns them, so each
 * check compares both which rules apply and their order.
 */
#include "lib/nameditem/DigesterRules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lib/nameditem/Digester.h"
#include "lib/util/IoError.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::nameditem {
namespace {

using Kind = DigesterRules::Kind;

// Keeps only the rule names, in match's order, so order is part of the comparison.
std::vector<std::string> namesFor(const DigesterRules& rules, const std::string& path) {
    std::vector<std::string> names;
    for (const DigesterRules::Rule* rule : rules.match(path)) {
        names.push_back(rule->name);
    }
    return names;
}

TEST(DigesterRulesTest, MatchesExactPathsBeforeTheLongestWildcard) {
    DigesterRules rules;
    rules.add({Kind::CallMethod, "a/b/c", "exact"});
    rules.add({Kind::CallMethod, "a/b/c", "exact2"});
    rules.add({Kind::CallMethod, "*/c", "anyC"});
    rules.add({Kind::CallMethod, "*/b/c", "anyBC"});
    rules.add({Kind::CallMethod, "a", "root"});

    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a/b/c", {"exact", "exact2"}},
        {"x/b/c", {"anyBC"}},
        {"b/c", {"anyBC"}},
        {"c", {"anyC"}},
        {"a/x/c", {"anyC"}},
        {"a/bc", {}},
        {"a", {"root"}},
        {"a/b", {}},
        {"x/a", {}},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(namesFor(rules, path), expected) << path;
    }
}

TEST(DigesterRulesTest, LoadJoinsNestedPatternsAndRulePatterns) {
    test::TempDir dir;
    const auto file = dir.path() / "rules.xml";
    // Nested pattern values are joined to the outer ones with '/', and a rule's own pattern
    // attribute is appended after that, so setName applies at root/item/name.
    std::ofstream(file) << R"(<digester-rules>
        <pattern value="root">
            <object-create-rule classname="Root"/>
            <pattern value="item">
                <object-create-rule classname="Item"/>
                <call-method-rule pattern="name" methodname="setName" paramcount="0"/>
                <set-next-rule methodname="addItem"/>
                <pattern value="sub">
                    <call-method-rule methodname="setSub" paramcount="0"/>
                </pattern>
            </pattern>
        </pattern>
        <pattern value="*/note">
            <call-method-rule methodname="setNote" paramcount="0"/>
        </pattern>
    </digester-rules>)";

    DigesterRules rules = DigesterRules::load(file);

    auto kinds = [&](const std::string& path) {
        std::vector<std::pair<Kind, std::string>> out;
        for (const auto* rule : rules.match(path)) {
            out.emplace_back(rule->kind, rule->name);
        }
        return out;
    };
    using Entries = std::vector<std::pair<Kind, std::string>>;
    EXPECT_EQ(kinds("root"), (Entries{{Kind::ObjectCreate, "Root"}}));
    // Rules for one path come back in file order: the create rule before set-next.
    EXPECT_EQ(kinds("root/item"),
              (Entries{{Kind::ObjectCreate, "Item"}, {Kind::SetNext, "addItem"}}));
    EXPECT_EQ(kinds("root/item/name"), (Entries{{Kind::CallMethod, "setName"}}));
    EXPECT_EQ(kinds("root/item/sub"), (Entries{{Kind::CallMethod, "setSub"}}));
    // A wildcard pattern at top level matches a note at any depth below root.
    EXPECT_EQ(kinds("root/item/x/note"), (Entries{{Kind::CallMethod, "setNote"}}));
    // Patterns are anchored at the root: item alone is not root/item.
    EXPECT_TRUE(kinds("item").empty());
}

TEST(DigesterRulesTest, SystemIdentifiersNameLocalFilesOnly) {
    EXPECT_EQ(Digester::filePath("dir/file.xml"), "dir/file.xml");
    EXPECT_EQ(Digester::filePath("/abs/file.xml"), "/abs/file.xml");
    EXPECT_EQ(Digester::filePath("file:/abs/file.xml"), "/abs/file.xml");
    EXPECT_EQ(Digester::filePath("file:///abs/file.xml"), "/abs/file.xml");
    EXPECT_EQ(Digester::filePath("file://localhost/abs/file.xml"), "/abs/file.xml");
    // Only a file: URL with an empty host or localhost is accepted; any other host or scheme is an
    // IoError.
    EXPECT_THROW(Digester::filePath("file://elsewhere/abs/file.xml"), util::IoError);
    EXPECT_THROW(Digester::filePath("https://example.org/file.xml"), util::IoError);
    // fileUrl resolves "." and ".." and writes the one-slash file: form.
    EXPECT_EQ(Digester::fileUrl("/abs/./x/../file.xml"), "file:/abs/file.xml");
}

}  // namespace
}  // namespace dunmerrow::lib::nameditem
