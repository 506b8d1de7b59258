/*
 * Adds heading anchors to parsed pages and collects two indexes. init must be called first: it
 * sets the output folder, makes a fresh level-0 root and empties the anchor map. parseDoc is then
 * called once per page; it walks the page's elements children-first, makes each h1, h2 and h3 a
 * node of the shared contents tree, puts a named `a` element into the heading, and records every
 * pre-existing `a` with a name and no href under its page. shutdown writes the tree and the anchor
 * map as two XML files into the output folder.
 */
#include "lib/ui/reader/preprocess/HtmlHeadingParser.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

#include "lib/document/DocumentUtil.h"
#include "lib/document/XercesPlatform.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::reader::preprocess {

namespace {

namespace fs = std::filesystem;
using document::XercesPlatform;

// Element text as the index files hold it: "&" and "<" as entity references, and the ">" of
// a "]]>" too, which would otherwise end the document's well-formedness.
std::string escaped(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    // Only a ">" that directly follows two "]" is escaped. For example "a]]>b" becomes "a]]&gt;b",
    // while "a>b" stays as it is.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '&') {
            text += "&amp;";
        } else if (c == '<') {
            text += "&lt;";
        } else if (c == '>' && i >= 2 && value[i - 1] == ']' && value[i - 2] == ']') {
            text += "&gt;";
        } else {
            text += c;
        }
    }
    return text;
}

void writeFile(const fs::path& file, const std::string& content) {
    // errno is cleared first, so that a value left over from an earlier call is not reported for
    // this open.
    errno = 0;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        // When the stream fails to open without setting errno, the message reports EACCES instead
        // of a meaningless "Success".
        const int cause = errno != 0 ? errno : EACCES;
        throw util::IoError(file.string() + " (" + std::strerror(cause) + ")");
    }
    stream << content;
    // Write errors can show up only when the buffer is flushed, so the stream is checked again
    // after close.
    stream.close();
    if (!stream) {
        throw util::IoError(file.string() + " (write failed)");
    }
}

// The value of the element's first direct child that is a text node (CDATA counts).
std::optional<std::string> firstText(const xercesc::DOMElement* element) {
    // Only direct children are looked at. For example `<h1><b>X</b></h1>` gives no text, and `<h1>
    // <b>X</b></h1>` gives the blank " ".
    for (const xercesc::DOMNode* child = element->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        const auto type = child->getNodeType();
        if (type == xercesc::DOMNode::TEXT_NODE || type == xercesc::DOMNode::CDATA_SECTION_NODE) {
            return XercesPlatform::toUtf8(child->getNodeValue());
        }
    }
    return std::nullopt;
}

// True when the text holds nothing but characters up to U+0020, which the contents reader
// trims away.
bool isBlank(const std::string& text) {
    for (const char c : text) {
        // Any byte of a multi-byte UTF-8 character is at least 0x80, so every non-ASCII character
        // counts as content, including a non-breaking space.
        if (static_cast<unsigned char>(c) > 0x20) {
            return false;
        }
    }
    return true;
}

std::string attribute(const xercesc::DOMElement* element, const char* name) {
    // A missing attribute and an empty one both come back as "".
    return XercesPlatform::toUtf8(element->getAttribute(XercesPlatform::toXml(name).c_str()));
}

}  // namespace

// Tag names are matched exactly, so "H1" and other headings such as h4 are not turned into
// contents entries.
HtmlHeadingParser::HtmlHeadingParser(std::ostream& out)
    : headingMap{{"h1", 1}, {"h2", 2}, {"h3", 3}}, out(out) {}

void HtmlHeadingParser::init(const fs::path& outputDirectory) {
    std::error_code error;
    // The error_code overload makes a failed status query count as "not a folder" instead of
    // throwing.
    if (!fs::is_directory(outputDirectory, error)) {
        throw util::IllegalArgumentError("Output directory does not exist");
    }
    outputDir = outputDirectory;
    // The root has level 0, so an h1 (level 1) becomes its direct child. Each init discards the
    // tree of any earlier run.
    rootHeading = std::make_shared<ContentHeading>();
    rootHeading->setLevel(0);
    anchorRefMap.clear();
}

void HtmlHeadingParser::parseDoc(xercesc::DOMDocument* document, const std::string& fileName) {
    if (document == nullptr) {
        throw util::NullPointerError("document");
    }
    // rootHeading is set only by init, so a null root means init was never called.
    if (!rootHeading) {
        throw util::IllegalStateError("parseDoc before init");
    }
    if (xercesc::DOMElement* root = document->getDocumentElement()) {
        // Every page starts again at the root, so a page's headings never continue a heading of
        // the previous page. A page whose first heading is an h2 fails in createAnchor.
        recurseDocumentElements(root, fileName, rootHeading.get());
    }
}

void HtmlHeadingParser::shutdown() {
    if (!rootHeading) {
        throw util::IllegalStateError("shutdown before init");
    }
    serializeContentHeadingsToXML(outputDir / "contentHeadings.xml");
    serializeAnchorRefToXML(outputDir / "contentRefList.xml");
}

std::string HtmlHeadingParser::convertHeadingToAnchor(const std::string& headingText) {
    std::string anchor;
    const auto* bytes = reinterpret_cast<const uint8_t*>(headingText.data());
    const auto length = static_cast<int32_t>(headingText.size());
    int32_t offset = 0;
    // U8_NEXT decodes one code point and moves offset past it, so each letter or digit is copied
    // as its original bytes. For example "Über 2.0!" becomes "Über20".
    while (offset < length) {
        const int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        // An ill-formed byte sequence decodes to a negative value and is dropped.
        if (c >= 0 && u_isalnum(c)) {
            anchor.append(headingText, static_cast<std::size_t>(start),
                          static_cast<std::size_t>(offset - start));
        }
    }
    return anchor;
}

ContentHeading* HtmlHeadingParser::recurseDocumentElements(xercesc::DOMElement* element,
                                                           const std::string& fileName,
                                                           ContentHeading* currentHeading) {
    xercesc::DOMNode* child = element->getFirstChild();
    while (child != nullptr) {
        // next is taken before recursing, so nodes added while child is visited are not visited
        // themselves.
        xercesc::DOMNode* next = child->getNextSibling();
        if (child->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
            currentHeading = recurseDocumentElements(static_cast<xercesc::DOMElement*>(child),
                                                     fileName, currentHeading);
        }
        child = next;
    }

    // The element is handled after all its children, and the heading returned by the last
    // descendant is carried on. Sibling headings therefore meet in document order.
    const std::string name = XercesPlatform::toUtf8(element->getNodeName());
    auto level = headingMap.find(name);
    if (level != headingMap.end()) {
        currentHeading = createAnchor(element, fileName, currentHeading, level->second);
    }
    // Only anchors without an href are collected. `<a name="x" href="y">` is a link and is passed
    // over.
    if (name == ANCHOR_ELEMENT_NAME && attribute(element, ANCHOR_HREF_ATTR_NAME).empty()) {
        // An anchor without a name could never be asked for; it is not listed.
        const std::string anchorName = attribute(element, ANCHOR_ELEMENT_ATTR_NAME);
        if (!anchorName.empty()) {
            storeAnchor(fileName, anchorName);
        }
        // This gives the collected anchor an empty text child.
        element->appendChild(element->getOwnerDocument()->createTextNode(u""));
    }
    return currentHeading;
}

ContentHeading* HtmlHeadingParser::createAnchor(xercesc::DOMElement* element,
                                                const std::string& fileName,
                                                ContentHeading* currentHeading,
                                                std::int32_t headingLevel) {
    log("createAnchor: element[" + XercesPlatform::toUtf8(element->getNodeName()) +
        "] currentHeading[" + currentHeading->toString() + "] headingLevel[" +
        std::to_string(headingLevel) + "]");
    // A heading without direct text is left out of the tree and does not become the current
    // heading.
    const std::optional<std::string> headingText = firstText(element);
    if (!headingText) {
        return currentHeading;
    }
    // A heading whose first text is only the white space before an inner element also ends up
    // here.
    if (isBlank(*headingText)) {
        // The contents reader would reject an empty heading text.
        throw util::IllegalArgumentError("headingText: first text of heading[" +
                                         XercesPlatform::toUtf8(element->getNodeName()) +
                                         "] in file[" + fileName + "] is only white space");
    }
    const std::string anchorText = convertHeadingToAnchor(*headingText);
    log("createAnchor: headingText[" + *headingText + "]");

    auto heading = std::make_shared<ContentHeading>();
    heading->setDocumentFileName(fileName);
    heading->setHeadingText(*headingText);
    heading->setLevel(headingLevel);

    const std::int32_t currentLevel = currentHeading->getLevel();
    ContentHeading* parent = nullptr;
    // Example with a current h2 (level 2): a new h3 becomes its child; another h2 becomes a
    // sibling under the same h1; an h4 throws.
    if (headingLevel == currentLevel + 1) {
        parent = currentHeading;
    } else if (headingLevel == currentLevel) {
        parent = currentHeading->getParent();
    } else if (headingLevel > currentLevel + 1) {
        throw util::IllegalStateError("headingLevel[" + std::to_string(headingLevel) +
                                      "] inconsistent with currentHeading[" +
                                      currentHeading->toString() + "]");
    } else {
        // A shallower heading climbs from the current one until it reaches a node above its own
        // level. For example, a new h1 after an h3 climbs h3 → h2 → h1 → root, and stops at the
        // root because 0 < 1.
        parent = currentHeading;
        while (parent->getParent() != nullptr && parent->getLevel() >= headingLevel) {
            parent = parent->getParent();
        }
    }
    // parent is never null here: every branch above either assigns it or throws, and the climb
    // stops at the root at the latest.
    parent->addChildHeading(heading);

    // The root has no anchor name, so it adds "". For example, "Setup" under "Getting Started"
    // gives "GettingStartedSetup".
    const std::string anchorName = parent->getAnchorName().value_or("") + anchorText;
    log("createAnchor: anchorText[" + anchorName + "]");
    heading->setAnchorName(anchorName);

    // This anchor is added after the heading's children were walked, so it is never visited or put
    // into contentRefList.xml. Heading anchors appear only in contentHeadings.xml.
    document::DocumentUtil::addElementWithAttributes(
        element, ANCHOR_ELEMENT_NAME,
        std::vector<std::vector<std::string>>{{ANCHOR_ELEMENT_ATTR_NAME, anchorName}});
    // The new heading becomes the current heading for the next elements.
    return heading.get();
}

void HtmlHeadingParser::log(const std::string& line) {
    // No flush per line; the driver flushes the stream at the end of a run.
    out << line << '\n';
}

void HtmlHeadingParser::storeAnchor(const std::string& currentFileName,
                                    const std::string& anchorName) {
    log("storeAnchor: currentFileName[" + currentFileName + "] anchorName[" + anchorName + "]");
    // Anchor names must be unique over all pages of a run; a repeat within the same page fails
    // too.
    auto found = anchorRefMap.find(anchorName);
    if (found != anchorRefMap.end()) {
        throw util::IllegalArgumentError("Anchor name[" + anchorName + "] already exists in file[" +
                                         found->second + "] duplicate found in [" +
                                         currentFileName + "]");
    }
    anchorRefMap.emplace(anchorName, currentFileName);
}

void HtmlHeadingParser::serializeContentHeading(std::string& text, const ContentHeading& heading,
                                                const std::string& indent) {
    // Absent fields are written as the text "null". Each level of depth adds one tab of indent,
    // and children come in the order they were added.
    text += indent + "<heading>\n";
    text += indent + "\t<text>" + escaped(heading.getHeadingText().value_or("null")) + "</text>\n";
    text +=
        indent + "\t<anchor>" + escaped(heading.getAnchorName().value_or("null")) + "</anchor>\n";
    text += indent + "\t<fileName>" + escaped(heading.getDocumentFileName().value_or("null")) +
            "</fileName>\n";
    text += indent + "\t<level>" + std::to_string(heading.getLevel()) + "</level>\n";
    for (const auto& child : heading.getChildHeadings()) {
        serializeContentHeading(text, *child, indent + "\t");
    }
    text += indent + "</heading>\n";
}

void HtmlHeadingParser::serializeContentHeadingsToXML(const fs::path& file) const {
    std::string text;
    // The root is written too: level 0 with "null" text, anchor and file name. There is no XML
    // declaration.
    serializeContentHeading(text, *rootHeading, "");
    writeFile(file, text);
}

void HtmlHeadingParser::serializeAnchorRefToXML(const fs::path& file) const {
    // The map is iterated in name order, so entries come out sorted by reference name.
    std::string text = "<contentRefList>\n";
    for (const auto& [name, fileName] : anchorRefMap) {
        text += "\t<contentRef>\n";
        text += "\t\t<referenceName>" + escaped(name) + "</referenceName>\n";
        text += "\t\t<documentFileName>" + escaped(fileName) + "</documentFileName>\n";
        text += "\t</contentRef>\n";
    }
    text += "</contentRefList>\n";
    writeFile(file, text);
}

}  // namespace dunmerrow::lib::ui::reader::preprocess
