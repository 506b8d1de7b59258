/*
 * Tests NamedItemProviderHelper, which reads a digester rule file and a data file, builds objects
 * through the classes registered in a ClassRegistry, and serves the finished store's items by
 * name. The fixture registers EntryStore as the store, Entry as the item with two text setters,
 * and Plain as a class that is neither. It then writes RULES, which makes one EntryStore for
 * entries and one Entry per entry, each added to the store by addNamedItem. Each test writes its
 * data files into the temporary folder through data(), builds providers, and checks the store, the
 * debug log, or the type and message of what a failed read throws.
 */
#include "lib/nameditem/NamedItemProviderHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/document/XmlParseError.h"
#include "lib/nameditem/Digester.h"
#include "lib/util/ClassCastError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "support/LocalHttpServer.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::lib::nameditem {
namespace {

namespace fs = std::filesystem;
using document::XmlParseError;
using test::writeFile;
using util::ClassCastError;
using util::IllegalArgumentError;
using util::IoError;

// A small item with two text fields, and a store that rejects unnamed and duplicate items.
class Entry : public NamedItem {
public:
    std::optional<std::string> getName() const override { return name_; }
    std::string toString() const override {
        // Unset fields print as null, so the store's toString shows which fields a read filled in.
        return "Entry[" + name_.value_or("null") + "|" + value_.value_or("null") + "]";
    }
    void setName(const std::string& name) { name_ = name; }
    void setValue(const std::string& value) { value_ = value; }
    const std::optional<std::string>& value() const { return value_; }

private:
    std::optional<std::string> name_;
    std::optional<std::string> value_;
};

class EntryStore : public NamedItemStore {
public:
    // Throws for an item with no name or with a name already stored, before touching the map; the
    // read tests rely on these errors reaching the caller unchanged.
    void addNamedItem(std::shared_ptr<NamedItem> item) override {
        auto name = item->getName();
        if (!name) {
            throw IllegalArgumentError("entry.name");
        }
        if (namedItemMap.contains(*name)) {
            throw IllegalArgumentError("entry already exists");
        }
        namedItemMap[*name] = std::move(item);
    }
};

// A class that is neither a store nor an item.
struct Plain {
    // Gives Plain a text method with the same name as Entry's, so rule files that create it still
    // load, and only the store and item casts fail.
    void setName(const std::string&) {}
};

// The set-next rule adds each Entry to the enclosing EntryStore. The call-method rules, with
// paramcount 0, pass the text of the child element matched by their pattern.
const char* const RULES = R"(<?xml version="1.0"?>
<digester-rules>
    <pattern value="entries">
        <object-create-rule classname="test.EntryStore"/>
        <pattern value="entry">
            <object-create-rule classname="test.Entry"/>
            <set-next-rule methodname="addNamedItem"/>
            <call-method-rule pattern="name" methodname="setName" paramcount="0"/>
            <call-method-rule pattern="value" methodname="setValue" paramcount="0"/>
        </pattern>
    </pattern>
</digester-rules>
)";

class NamedItemProviderHelperTest : public ::testing::Test {
protected:
    NamedItemProviderHelperTest() {
        // define gives the name rule files use for the class. as<> names the base it may be cast
        // to, object registers a method that takes a created object, and text registers one that
        // takes element text.
        registry.add(RuleClass::define<EntryStore>("test.EntryStore")
                         .as<NamedItemStore>()
                         .object("addNamedItem", &NamedItemStore::addNamedItem));
        registry.add(RuleClass::define<Entry>("test.Entry")
                         .as<NamedItem>()
                         .text("setName", &Entry::setName)
                         .text("setValue", &Entry::setValue));
        // Plain has no as<>, so using it where a store or an item is needed gives ClassCastError.
        registry.add(RuleClass::define<Plain>("test.Plain").text("setName", &Plain::setName));
        writeFile(rules(), RULES);
    }

    fs::path rules() const { return dir.path() / "rules.xml"; }

    std::string data(const std::string& name, const std::string& text) const {
        // Overwrites the file on each call and returns the path as text, the form in which the
        // providers take a file name.
        writeFile(dir.path() / name, text);
        return (dir.path() / name).string();
    }

    std::shared_ptr<Entry> entry(const NamedItemProviderHelper& provider,
                                 const std::string& name) const {
        // Null when no item has that name; tests that dereference it expect the item to exist.
        return std::dynamic_pointer_cast<Entry>(provider.getNamedItem(name));
    }

    test::TempDir dir;
    ClassRegistry registry;
};

TEST_F(NamedItemProviderHelperTest, ReadsItemsInAnyOrderTrimmedAndByExactName) {
    // Text is trimmed at both ends, but inner spaces stay: "  Alpha " becomes Alpha, and the
    // multi-line value becomes "first  value". An unknown attribute and a child with no rule are
    // ignored.
    const std::string forward = data("forward.xml", R"(<entries>
        <entry><name>  Alpha </name><value>
            first  value
        </value></entry>
        <entry unused="x"><name>beta</name><value>b</value><note>no rule</note></entry>
    </entries>)");
    const std::string backward = data("backward.xml", R"(<entries>
        <entry><value>b</value><name>beta</name></entry>
        <entry><value>first  value</value><name>Alpha</name></entry>
    </entries>)");

    NamedItemProviderHelper one(rules(), forward, registry);
    NamedItemProviderHelper other(rules(), backward, registry);

    ASSERT_TRUE(one.getStore());
    // The order of children inside an entry does not matter: both files give the same store.
    EXPECT_EQ(one.getStore()->toString(), other.getStore()->toString());
    EXPECT_EQ(one.getStore()->toString(),
              "NamedItemStore[ namedItemMap[{Alpha=Entry[Alpha|first  value], "
              "beta=Entry[beta|b]}] ]");
    EXPECT_EQ(entry(one, "Alpha")->value(), "first  value");
    // Lookup is case-sensitive, and an unknown or empty name gives null rather than an error.
    EXPECT_EQ(one.getNamedItem("alpha"), nullptr);
    EXPECT_EQ(one.getNamedItem("Gamma"), nullptr);
    EXPECT_EQ(one.getNamedItem(""), nullptr);
}

TEST_F(NamedItemProviderHelperTest, RepeatedChildCallsAgainAndLaterValueWins) {
    NamedItemProviderHelper provider(rules(),
                                     data("twice.xml",
                                          "<entries><entry><name>a</name><value>1</value>"
                                          "<value>2</value></entry></entries>"),
                                     registry);
    // Each value element calls setValue again, so the later text replaces the earlier one.
    EXPECT_EQ(entry(provider, "a")->value(), "2");
}

TEST_F(NamedItemProviderHelperTest, StoreRejectionEndsTheRead) {
    const std::string duplicate = data("duplicate.xml", R"(<entries>
        <entry><name>same</name></entry><entry><name>other</name></entry>
        <entry><name>same</name></entry></entries>)");
    const std::string unnamed = data("unnamed.xml", "<entries><entry/></entries>");

    // The store's own error reaches the caller unchanged.
    EXPECT_THROW(
        {
            try {
                // The repeated name is the third entry, so "other" is added first; the duplicate
                // still fails the whole read, and no provider results.
                NamedItemProviderHelper(rules(), duplicate, registry);
            } catch (const IllegalArgumentError& error) {
                EXPECT_STREQ(error.what(), "entry already exists");
                // Rethrown so that EXPECT_THROW also checks the type, after the message was
                // checked here.
                throw;
            }
        },
        IllegalArgumentError);
    EXPECT_THROW(
        {
            try {
                NamedItemProviderHelper(rules(), unnamed, registry);
            } catch (const IllegalArgumentError& error) {
                EXPECT_STREQ(error.what(), "entry.name");
                throw;
            }
        },
        IllegalArgumentError);
}

TEST_F(NamedItemProviderHelperTest, RootMatchingNoPatternMakesNoStore) {
    NamedItemProviderHelper provider(
        rules(), data("other.xml", "<other><entry><name>a</name></entry></other>"), registry);
    // The rules match only an entries root, so another root makes no object, and lookups give null
    // instead of failing.
    EXPECT_EQ(provider.getStore(), nullptr);
    EXPECT_EQ(provider.getNamedItem("a"), nullptr);
}

TEST_F(NamedItemProviderHelperTest, LogsTheTwoLocationsOfEitherForm) {
    const std::string file = data("one.xml", "<entries><entry><name>a</name></entry></entries>");
    test::LogCapture log;

    NamedItemProviderHelper byName(rules(), file, registry);
    NamedItemProviderHelper byUrl(rules(), fs::path(file), registry);

    const std::string rulesUrl = "file:" + rules().string();
    // Each construction logs the rule file as a file: URL, then the data location labelled by the
    // form it was given in: a name as storeFileName, a path as storeUrl with a file: prefix.
    EXPECT_EQ(log.messages("DEBUG"),
              (std::vector<std::string>{
                  "digesterRulesURL[" + rulesUrl + "]", "storeFileName[" + file + "]",
                  "digesterRulesURL[" + rulesUrl + "]", "storeUrl[file:" + file + "]"}));
    ASSERT_NE(byUrl.getNamedItem("a"), nullptr);
    // A "file:" URL given as text reads the same file.
    NamedItemProviderHelper byUrlText(rules(), "file://" + file, registry);
    EXPECT_NE(byUrlText.getNamedItem("a"), nullptr);
}

// Every failure reaches the caller and no provider is made.
TEST_F(NamedItemProviderHelperTest, FailuresOfTheRead) {
    const std::string good = data("good.xml", "<entries><entry><name>a</name></entry></entries>");
    auto rulesWith = [this](const std::string& name, const std::string& body) {
        writeFile(dir.path() / name, "<digester-rules>" + body + "</digester-rules>");
        return dir.path() / name;
    };
    struct Failure {
        const char* label;
        fs::path rules;
        std::string data;
        const char* type;
        const char* messagePart;
    };
    // A folder as data is an IoError whose message is not checked. An http: address is refused as
    // an IoError naming the scheme. A paramcount other than 0 is refused, as parameters passed by
    // call-param-rule are not read. Both the unregistered class and the unknown method are found
    // while the data is read, and reported as parse errors.
    const std::vector<Failure> failures = {
        {"missing rule file", dir.path() / "none.xml", good, "IoError", "none.xml"},
        {"missing data file", rules(), (dir.path() / "absent.xml").string(), "IoError",
         "absent.xml"},
        {"data is a folder", rules(), dir.path().string(), "IoError", ""},
        {"network address", rules(), "http://127.0.0.1:9/entries.xml", "IoError", "http:"},
        {"malformed data", rules(), data("bad.xml", "<entries><entry></entries>"), "XmlParseError",
         "bad.xml:1:"},
        {"empty data", rules(), data("empty.xml", ""), "XmlParseError", "empty.xml"},
        {"malformed rules", rulesWith("badrules.xml", "<pattern value='entries'>"), good,
         "XmlParseError", "badrules.xml"},
        {"unknown class",
         rulesWith("r1.xml",
                   "<pattern value='entries'><object-create-rule classname='test.Nope'/>"
                   "</pattern>"),
         good, "XmlParseError", "class[test.Nope] is not registered"},
        {"unknown text method",
         rulesWith("r2.xml",
                   "<pattern value='entries'><object-create-rule classname='test.EntryStore'/>"
                   "<call-method-rule pattern='entry/name' methodname='setNope' "
                   "paramcount='0'/></pattern>"),
         good, "XmlParseError", "class[test.EntryStore] has no method[setNope]"},
        {"unknown set-next method",
         rulesWith("r3.xml",
                   "<pattern value='entries'><object-create-rule classname='test.EntryStore'/>"
                   "<pattern value='entry'><object-create-rule classname='test.Entry'/>"
                   "<set-next-rule methodname='addNope'/></pattern></pattern>"),
         good, "XmlParseError", "class[test.EntryStore] has no method[addNope]"},
        {"set-next argument of the wrong type",
         rulesWith("r4.xml",
                   "<pattern value='entries'><object-create-rule classname='test.EntryStore'/>"
                   "<pattern value='entry'><object-create-rule classname='test.Plain'/>"
                   "<set-next-rule methodname='addNamedItem'/></pattern></pattern>"),
         good, "ClassCastError", "test.Plain"},
        {"root object is not a store",
         rulesWith("r5.xml",
                   "<pattern value='entries'><object-create-rule classname='test.Plain'/>"
                   "</pattern>"),
         good, "ClassCastError", "test.Plain cannot be cast to"},
        {"unsupported rule",
         rulesWith("r6.xml", "<pattern value='entries'><factory-create-rule/></pattern>"), good,
         "XmlParseError", "[factory-create-rule] is not supported"},
        {"parameters by call-param-rule",
         rulesWith("r7.xml",
                   "<pattern value='entries'><call-method-rule methodname='x' "
                   "paramcount='1'/></pattern>"),
         good, "XmlParseError", "paramcount[1]"},
        {"not a rule file", data("r8.xml", "<rules/>"), good, "XmlParseError",
         "[rules] is not digester-rules"},
        // A rule file without rules is valid; it makes no store.
        {"no rules", rulesWith("r9.xml", ""), good, "", ""},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.label);
        // An empty type marks the case that must succeed; it must make no store, like a root that
        // no pattern matches.
        if (*failure.type == '\0') {
            EXPECT_EQ(NamedItemProviderHelper(failure.rules, failure.data, registry).getStore(),
                      nullptr);
            continue;
        }
        std::string type;
        std::string message;
        try {
            NamedItemProviderHelper provider(failure.rules, failure.data, registry);
            // A throw of any other type escapes the loop and fails the test as it stands.
            ADD_FAILURE() << "no error";
        } catch (const IoError& error) {
            type = "IoError";
            message = error.what();
        } catch (const XmlParseError& error) {
            type = "XmlParseError";
            message = error.what();
        } catch (const ClassCastError& error) {
            type = "ClassCastError";
            message = error.what();
        }
        // type stays empty when nothing was thrown, so this check fails too in that case.
        EXPECT_EQ(type, failure.type);
        // An empty messagePart is found in any message, so the folder case checks only the type.
        EXPECT_NE(message.find(failure.messagePart), std::string::npos) << message;
    }
}

// A reader's own finding and a document that is not well-formed both name the file, line and
// column where the reader stood.
TEST_F(NamedItemProviderHelperTest, ReadErrorsNameFileLineAndColumn) {
    const std::string good = data("good.xml", "<entries><entry><name>a</name></entry></entries>");
    const fs::path badRule = dir.path() / "badrule.xml";
    writeFile(badRule,
              "<digester-rules>\n  <pattern value='entries'>\n    <factory-create-rule/>"
              "</pattern></digester-rules>");
    const fs::path unknownClass = dir.path() / "unknown.xml";
    writeFile(unknownClass,
              "<digester-rules><pattern value='entries'><object-create-rule "
              "classname='test.Nope'/></pattern></digester-rules>");
    const std::string malformed = data("malformed.xml", "<entries>\n<entry></entries>");
    const std::string folder = dir.path().string() + "/";

    struct Case {
        const char* label;
        fs::path rules;
        std::string data;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"rule file", badRule, good,
         folder + "badrule.xml:3:27: rule element [factory-create-rule] is not supported"},
        {"data file", unknownClass, good,
         folder + "good.xml:1:10: object-create-rule: class[test.Nope] is not registered"},
        {"not well-formed", rules(), malformed,
         folder + "malformed.xml:2:10: expected end of tag 'entry'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            NamedItemProviderHelper provider(c.rules, c.data, registry);
            ADD_FAILURE() << "no error";
        } catch (const XmlParseError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Data files and rule files need no document type: one is refused before any entity of it
// is read or expanded, so files and addresses it names stay unread and an entity referenced
// over and over cannot blow up the file.
TEST_F(NamedItemProviderHelperTest, DocumentTypeIsRefusedInDataAndRuleFiles) {
    test::LocalHttpServer server;
    server.respond(200, "FROM-THE-NETWORK");
    writeFile(dir.path() / "secret.txt", "SECRET");
    const std::string first = "<entries><entry><name>a</name><value>[&big;]</value></entry>";
    std::string manyReferences;
    for (int i = 0; i < 1000; ++i) {
        manyReferences += "&big;";
    }
    const std::string external =
        "<!DOCTYPE entries SYSTEM \"" + server.url("/entries.dtd") +
        "\" [\n<!ENTITY file SYSTEM \"" + (dir.path() / "secret.txt").string() +
        "\">\n<!ENTITY remote SYSTEM \"" + server.url("/e") +
        "\">\n]>\n<entries><entry><name>a</name><value>[&file;][&remote;]</value>" +
        "</entry></entries>";
    // Expanded, b's value would be 10000 × 1000 characters; the refusal comes at the doctype,
    // before any reference is expanded.
    const std::string expansion = "<!DOCTYPE entries [<!ENTITY big \"" + std::string(10000, 'x') +
                                  "\">]>\n" + first + "<entry><name>b</name><value>" +
                                  manyReferences + "</value></entry></entries>";
    // A doctype with no declarations is refused too, so what is refused is the doctype itself, not
    // what it declares.
    const std::string bare = "<!DOCTYPE entries>\n<entries/>";

    struct Case {
        const char* label;
        fs::path rules;
        std::string data;
        std::string file;
    };
    const fs::path doctypeRules = dir.path() / "doctype-rules.xml";
    std::string ruleText = RULES;
    // Puts a doctype after the XML declaration and before the root of the otherwise valid RULES,
    // so the doctype is the only difference.
    ruleText.insert(ruleText.find("<digester-rules>"), "<!DOCTYPE digester-rules>\n");
    writeFile(doctypeRules, ruleText);
    const std::string good = data("good.xml", "<entries/>");
    const std::vector<Case> cases = {
        {"external entities", rules(), data("external.xml", external), "external.xml"},
        {"one entity referenced many times", rules(), data("expansion.xml", expansion),
         "expansion.xml"},
        {"bare document type", rules(), data("bare.xml", bare), "bare.xml"},
        {"rule file", doctypeRules, good, "doctype-rules.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            NamedItemProviderHelper provider(c.rules, c.data, registry);
            ADD_FAILURE() << "no error";
        } catch (const XmlParseError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            // Every message names the file that carries the doctype, whether that is a data file
            // or the rule file, and names DOCTYPE.
            EXPECT_NE(message.find("DOCTYPE"), std::string::npos) << message;
        }
    }
    // Neither the external DTD nor the remote entity was fetched.
    EXPECT_TRUE(server.requests().empty());

    // The same content without its document type is read.
    NamedItemProviderHelper provider(
        rules(),
        data("plain.xml", "<entries><entry><name>a</name><value>v</value></entry></entries>"),
        registry);
    // Without a doctype, the same kind of content reads normally, so the refusals above come from
    // the doctype alone.
    EXPECT_EQ(entry(provider, "a")->value(), "v");
}

}  // namespace
}  // namespace dunmerrow::lib::nameditem
