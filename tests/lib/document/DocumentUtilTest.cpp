/*
 * Tests the XML helpers that read a file into a Xerces DOM document, add elements with attributes,
 * and write a document back out as UTF-8. The fixture's parse writes each input to a new numbered
 * file in a temporary folder and reads it back, so error messages can be checked for the right
 * file name. written serializes to one fixed output file and returns its bytes, which lets the
 * tests compare exact output. The cases cover argument checks, serialized form, read and write
 * failures, entities that stay unread, the expansion cap and the nesting limit.
 */
#include "lib/document/DocumentUtil.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOMNodeList.hpp>

#include <stdexcept>

#include "lib/document/XercesPlatform.h"
#include "lib/document/XmlParseError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::lib::document {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;
using Attributes = std::vector<std::vector<std::string>>;

std::string text(const xercesc::DOMNode* node) {
    // Text of the node and all its descendants, converted from Xerces' own character type to
    // UTF-8, so it compares with plain std::string literals.
    return XercesPlatform::toUtf8(node->getTextContent());
}

class DocumentUtilTest : public ::testing::Test {
protected:
    // Parses the text as a document.
    DocumentPtr parse(const std::string& xml) {
        // The counter is raised before use, so a test's first parse writes in1.xml and count
        // always holds the number of the last file written; the error tests rebuild the expected
        // file name from it.
        const fs::path file = dir.path() / ("in" + std::to_string(++count) + ".xml");
        writeFile(file, xml);
        return DocumentUtil::parseFileToDoc(file);
    }

    // Writes the document and gives the file's bytes.
    std::string written(const xercesc::DOMDocument* document) {
        // Every call overwrites the same file; the round-trip test reads this path again after
        // writing.
        const fs::path file = dir.path() / "out.xml";
        DocumentUtil::serializeDocToFile(document, file);
        return readFile(file);
    }

    test::TempDir dir;
    int count = 0;
};

TEST_F(DocumentUtilTest, AddElementChecksArgumentsInOrder) {
    DocumentPtr document = parse("<root/>");
    xercesc::DOMElement* root = document->getDocumentElement();
    const Attributes none;
    struct Case {
        xercesc::DOMElement* element;
        const char* name;
        const Attributes* attributes;
        const char* message;
    };
    // The checks run element, then name, then attributes, and stop at the first null: with every
    // pointer null the report is "element", and it stays "element" whenever element is null, even
    // if name and attributes are given.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "element"},
        {nullptr, "a", &none, "element"},
        {root, nullptr, nullptr, "name"},
        {root, "a", nullptr, "attributes"},
    };
    for (const Case& c : cases) {
        try {
            DocumentUtil::addElementWithAttributes(c.element, c.name, c.attributes);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const util::NullPointerError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // None of the refused calls added anything to the root.
    EXPECT_EQ(root->getChildNodes()->getLength(), 0u);
}

TEST_F(DocumentUtilTest, AddedElementsKeepAttributeOrderAndAnEndTag) {
    DocumentPtr document = parse("<root><h1>Title</h1></root>");
    xercesc::DOMElement* root = document->getDocumentElement();
    auto* heading = static_cast<xercesc::DOMElement*>(root->getFirstChild());

    // The anchor is appended after the heading's text, as the written output shows.
    DocumentUtil::addElementWithAttributes(heading, "a", Attributes{{"name", "Title"}});
    DocumentUtil::addElementWithAttributes(root, "empty", Attributes{});
    // Each pair is read as name then value, and any third entry is ignored. A repeated name
    // overwrites the value: x is set to 1, then to "last", and is still written before y. In the
    // value, & and < are escaped and > is not.
    DocumentUtil::addElementWithAttributes(
        root, "b", Attributes{{"x", "1"}, {"y", "2 & <3>", "ignored"}, {"x", "last"}});

    // Added elements are written with an end tag even when empty, while an element read as empty
    // keeps its short form.
    EXPECT_EQ(written(document.get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<root><h1>Title<a name=\"Title\"></a></h1><empty></empty>"
              "<b x=\"last\" y=\"2 &amp; &lt;3>\"></b></root>\n");
}

TEST_F(DocumentUtilTest, ShortAttributePairLeavesTheParentUnchanged) {
    DocumentPtr document = parse("<root><p/></root>");
    xercesc::DOMElement* root = document->getDocumentElement();
    // A pair with fewer than two entries throws std::out_of_range, here for the second pair after
    // a valid first one.
    EXPECT_THROW(
        DocumentUtil::addElementWithAttributes(root, "a", Attributes{{"name", "x"}, {"id"}}),
        std::out_of_range);
    EXPECT_THROW(DocumentUtil::addElementWithAttributes(root, "a", Attributes{{}}),
                 std::out_of_range);
    // Still only the p: a short pair leaves the new element out of the tree, even after earlier
    // pairs were accepted.
    EXPECT_EQ(root->getChildNodes()->getLength(), 1u);
    EXPECT_EQ(written(document.get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><p/></root>\n");
}

TEST_F(DocumentUtilTest, RoundTripWritesUtf8DeclarationDoctypeAndKeepsTextWhiteSpace) {
    // Latin-1 input: the output is UTF-8 whatever the input encoding was.
    const std::string input =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
        "<!-- dropped: outside the root -->\n"
        "<html>\n"
        "  <body>\n"
        "    <h1>  Caf\xE9  </h1>\n"
        "    <p>foo<em>bar</em>baz &amp; more\n"
        "   continued</p>\n"
        "    <pre>\n  a\n\tb\n</pre>\n"
        "  </body>\n"
        "</html>\n"
        "<?after dropped?>\n";
    DocumentPtr document = parse(input);

    // Comments and processing instructions outside the root are dropped, and the doctype keeps
    // both its public and system identifiers. White space inside text, including tabs and line
    // breaks in pre, comes through unchanged, and the Latin-1 byte becomes its two-byte UTF-8
    // form.
    EXPECT_EQ(written(document.get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
              "<html>\n"
              "  <body>\n"
              "    <h1>  Caf\xC3\xA9  </h1>\n"
              "    <p>foo<em>bar</em>baz &amp; more\n"
              "   continued</p>\n"
              "    <pre>\n  a\n\tb\n</pre>\n"
              "  </body>\n"
              "</html>\n");
    // What was written reads back to the same text.
    DocumentPtr again = DocumentUtil::parseFileToDoc(dir.path() / "out.xml");
    // Compares text, not bytes, so it shows that the written encoding declaration matches the
    // bytes that follow it.
    EXPECT_EQ(text(again->getDocumentElement()), text(document->getDocumentElement()));
}

TEST_F(DocumentUtilTest, DoctypeWithOnlyASystemIdentifier) {
    DocumentPtr document = parse("<!DOCTYPE page SYSTEM \"page.dtd\"><page/>");
    // With no public identifier the doctype is written with SYSTEM only.
    EXPECT_EQ(written(document.get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE page SYSTEM \"page.dtd\">\n<page/>\n");
}

TEST_F(DocumentUtilTest, ReadAndWriteFailures) {
    // A missing file and a folder both give IoError, not a parse error.
    EXPECT_THROW(DocumentUtil::parseFileToDoc(dir.path() / "missing.xml"), util::IoError);
    EXPECT_THROW(DocumentUtil::parseFileToDoc(dir.path()), util::IoError);
    try {
        parse("<html><p>open</html>");
        ADD_FAILURE() << "no error";
    } catch (const XmlParseError& error) {
        // This is the test's first call to parse, so the input is in1.xml; the message must carry
        // file and line as "file:line:".
        EXPECT_NE(std::string(error.what()).find("in1.xml:1:"), std::string::npos) << error.what();
    }
    // An empty file and a file with two root elements are both not well-formed.
    EXPECT_THROW(parse(""), XmlParseError);
    EXPECT_THROW(parse("<a/><b/>"), XmlParseError);

    DocumentPtr document = parse("<root/>");
    // Writing into a folder that does not exist is an IoError; the folder is not created.
    EXPECT_THROW(DocumentUtil::serializeDocToFile(document.get(), dir.path() / "no" / "out.xml"),
                 util::IoError);
    EXPECT_THROW(DocumentUtil::serializeDocToFile(nullptr, dir.path() / "out.xml"),
                 util::NullPointerError);
}

// A document may point at files and addresses through its DTD and entities; none of them is
// read, and the page still parses.
TEST_F(DocumentUtilTest, ParsesOfflineWithoutExpandingExternalEntities) {
    test::LocalHttpServer server;
    // Answers any request, so a fetch of the DTD or of the remote entity would show up in
    // requests(), and the remote entity's text would show up in the page.
    server.respond(200, "<!ENTITY inner \"FROM-THE-NETWORK\">");
    const fs::path secret = dir.path() / "secret.txt";
    writeFile(secret, "SECRET-FILE-CONTENT");

    DocumentPtr document = parse("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"" +
                                 server.url("/xhtml1-strict.dtd") +
                                 "\" [\n"
                                 "  <!ENTITY file SYSTEM \"file://" +
                                 secret.string() +
                                 "\">\n"
                                 "  <!ENTITY remote SYSTEM \"" +
                                 server.url("/entity") +
                                 "\">\n"
                                 "  <!ENTITY local \"kept\">\n"
                                 "]>\n"
                                 "<html><p>[&file;][&remote;][&local;]</p></html>");

    // Both external entities expand to nothing, without failing the parse, while the internal one
    // still expands.
    EXPECT_EQ(text(document->getDocumentElement()), "[][][kept]");
    EXPECT_TRUE(server.requests().empty());
}

// Pages of the XHTML document types read XHTML's character entities, in text and attributes,
// without the DTD being fetched; the written page keeps its document type and the characters.
TEST_F(DocumentUtilTest, ReadsXhtmlCharacterEntitiesOffline) {
    test::LocalHttpServer server;
    server.respond(200, "<!ENTITY eacute \"FROM-THE-NETWORK\">");
    // Each of the four XHTML public identifiers must bring its character entities without a fetch;
    // the DTD address points at the local server, which must not be asked.
    for (const char* publicId :
         {"-//W3C//DTD XHTML 1.0 Strict//EN", "-//W3C//DTD XHTML 1.0 Transitional//EN",
          "-//W3C//DTD XHTML 1.0 Frameset//EN", "-//W3C//DTD XHTML 1.1//EN"}) {
        SCOPED_TRACE(publicId);
        const std::string doctype = std::string("<!DOCTYPE html PUBLIC \"") + publicId + "\" \"" +
                                    server.url("/xhtml1.dtd") + "\">";
        DocumentPtr document = parse(doctype +
                                     "\n<html><p title=\"&copy;&nbsp;2026\">Caf&eacute; &euro;"
                                     "&hellip;&OElig;&amp;&apos;</p></html>");
        const xercesc::DOMElement* p =
            static_cast<const xercesc::DOMElement*>(document->getElementsByTagName(u"p")->item(0));
        // Named entities become their UTF-8 characters, and &amp; and &apos; become the plain
        // characters.
        EXPECT_EQ(text(p), "Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\xA6\xC5\x92&'");
        EXPECT_EQ(XercesPlatform::toUtf8(p->getAttribute(u"title")),
                  "\xC2\xA9\xC2\xA0"
                  "2026");
        // The doctype line is written as read. Characters are written as UTF-8, not as entity
        // references; the ampersand is escaped again, the apostrophe is not.
        EXPECT_EQ(written(document.get()),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
                      "\n<html><p title=\"\xC2\xA9\xC2\xA0"
                      "2026\">Caf\xC3\xA9 "
                      "\xE2\x82\xAC\xE2\x80\xA6\xC5\x92&amp;'</p></html>\n");
    }
    EXPECT_TRUE(server.requests().empty());

    // The page's own declarations come first.
    DocumentPtr own = parse(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x.dtd\" [\n"
        "  <!ENTITY copy \"(c)\"> <!ENTITY name \"Maravane\">\n]>\n"
        "<html>&copy; &name; Caf&eacute;</html>");
    // A declaration in the page's internal subset overrides a built-in one (copy) and adds new
    // names (name), while eacute still comes from the built-in set.
    EXPECT_EQ(text(own->getDocumentElement()), "(c) Maravane Caf\xC3\xA9");
}

// A page that would grow without bound is refused, naming the file and line: entity
// references expanding to more than the cap, directly or through nested entities.
TEST_F(DocumentUtilTest, RefusesUndeclaredEntitiesAndRunawayExpansion) {
    // 1000 references to a 10000-character entity expand to 10000 × 1000 = 10000000 characters,
    // ten times the cap.
    std::string thousandRefs;
    for (int i = 0; i < 1000; ++i) {
        thousandRefs += "&big;";
    }
    // Ten references give 100000 characters, below the cap. Twelve references to an entity holding
    // ten give 12 × 100000 = 1200000, over the cap only through nesting.
    std::string tenRefs;
    for (int i = 0; i < 10; ++i) {
        tenRefs += "&big;";
    }
    const std::string big = "<!ENTITY big \"" + std::string(10000, 'x') + "\">";
    struct Case {
        const char* label;
        std::string xml;
        std::vector<std::string> messageParts;
    };
    // With no doctype, even known XHTML names are undeclared. A SYSTEM-only doctype does not bring
    // the built-in set either, so the public identifier is what turns it on. An undeclared name is
    // refused in an attribute as well as in text.
    const std::vector<Case> cases = {
        {"entity without a document type", "<html>&copy;</html>", {":1:", "copy"}},
        {"entity that no XHTML set holds",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"xhtml1-strict.dtd\">\n"
         "<html>\n<p>Caf&eacute;&bogus;</p></html>",
         {":3:", "bogus"}},
        {"XHTML entity under a document type that is not read",
         "<!DOCTYPE html SYSTEM \"page.dtd\">\n<html>&eacute;</html>",
         {":2:", "eacute"}},
        {"entity missing from the internal subset",
         "<!DOCTYPE p [<!ENTITY a \"A\">]>\n<p title=\"&b;\">&a;</p>",
         {":2:", "'b'"}},
        {"one long entity referenced many times",
         "<!DOCTYPE p [" + big + "]>\n<p>" + thousandRefs + "</p>",
         {":2:", "expand to more than 1000000 characters"}},
        {"nested references",
         "<!DOCTYPE p [" + big + "<!ENTITY ten \"" + tenRefs + "\">]>\n<p>\n" +
             std::string("&ten;&ten;&ten;&ten;&ten;&ten;&ten;&ten;&ten;&ten;&ten;&ten;") + "</p>",
         {":3:", "expand to more than 1000000 characters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            parse(c.xml);
            ADD_FAILURE() << "no error";
        } catch (const XmlParseError& error) {
            const std::string message = error.what();
            // count is the number of the file just written, so each message must name its own
            // case's file, not an earlier one.
            EXPECT_NE(message.find("in" + std::to_string(count) + ".xml:"), std::string::npos)
                << message;
            for (const std::string& part : c.messageParts) {
                EXPECT_NE(message.find(part), std::string::npos) << message;
            }
        }
    }

    // Below the cap, entities and character references still expand.
    DocumentPtr document =
        parse("<!DOCTYPE p [" + big + "]>\n<p>" + tenRefs + "Caf&#233;&amp;</p>");
    // Ten references give 10 × 10000 = 100000 x's, followed by the character reference in UTF-8
    // and the ampersand.
    EXPECT_EQ(text(document->getDocumentElement()), std::string(100000, 'x') + "Caf\xC3\xA9&");
}

// Wraps inner in depth d elements, so nested(999, "x") puts the text 999 levels below the outside.
std::string nested(std::size_t depth, const std::string& inner) {
    std::string xml;
    for (std::size_t i = 0; i < depth; ++i) {
        xml += "<d>";
    }
    xml += inner;
    for (std::size_t i = 0; i < depth; ++i) {
        xml += "</d>";
    }
    return xml;
}

// A page nested too deep for the walks over its tree is refused while it is read; one at the
// limit, even after many empty elements or with empty elements at the bottom, is read and
// written.
TEST_F(DocumentUtilTest, RefusesElementsNestedTooDeep) {
    // 1001 is one level past the limit; 55000 checks that the same refusal, at read time, also
    // holds far beyond it.
    for (const std::size_t depth : {std::size_t{1001}, std::size_t{55000}}) {
        SCOPED_TRACE(depth);
        try {
            parse(nested(depth, "text"));
            ADD_FAILURE() << "no error";
        } catch (const XmlParseError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("in" + std::to_string(count) + ".xml:1:"), std::string::npos)
                << message;
            EXPECT_NE(message.find("elements nested deeper than 1000 levels"), std::string::npos)
                << message;
        }
    }

    // Many empty elements side by side stay at their one level.
    std::string empties;
    for (int i = 0; i < 2000; ++i) {
        empties += "<br/>";
    }
    // The p adds one level to 999, giving exactly 1000, and the 2000 br elements before it do not
    // count toward depth.
    EXPECT_NO_THROW(parse("<p>" + empties + nested(999, "x") + "</p>"));

    // The e elements sit at level 1000, at the limit. The output must match the input, empty
    // elements in their short form.
    DocumentPtr document = parse(nested(999, "<e/><e/>"));
    EXPECT_EQ(written(document.get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + nested(999, "<e/><e/>") + "\n");
}

}  // namespace
}  // namespace dunmerrow::lib::document
