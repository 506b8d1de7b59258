#include "lib/document/DocumentUtil.h"

#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLEntityDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "lib/document/OfflineEntityResolver.h"
#include "lib/document/XercesPlatform.h"
#include "lib/document/XhtmlEntities.h"
#include "lib/document/XmlErrorHandler.h"
#include "lib/document/XmlParseError.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::document {

namespace {

using util::IllegalArgumentError;
using util::IoError;
using util::NullPointerError;

std::string domMessage(const xercesc::DOMException& error) {
    return "DOMException " + std::to_string(error.code) + ": " +
           XercesPlatform::toUtf8(error.getMessage());
}

// Text of a document type declaration as written before the root element, or empty when the
// document has none or its declaration names no external identifier.
std::string doctypeText(const xercesc::DOMDocumentType* doctype) {
    if (doctype == nullptr) {
        return {};
    }
    const std::string name = XercesPlatform::toUtf8(doctype->getName());
    const std::string publicId = XercesPlatform::toUtf8(doctype->getPublicId());
    const std::string systemId = XercesPlatform::toUtf8(doctype->getSystemId());
    if (!publicId.empty()) {
        return "<!DOCTYPE " + name + " PUBLIC \"" + publicId + "\" \"" + systemId + "\">\n";
    }
    if (!systemId.empty()) {
        return "<!DOCTYPE " + name + " SYSTEM \"" + systemId + "\">\n";
    }
    return {};
}

// Most characters that the references to internal entities of one document may expand to, so
// that a small file cannot grow into gigabytes by referencing a long entity over and over.
constexpr XMLSize_t MAX_ENTITY_EXPANSION = 1000000;

// Deepest nesting of elements a document may have. The walks over a document's tree (the
// heading parser's, the serializer's) recurse once per level, so a page nested tens of thousands
// of levels deep would overflow the stack; it is refused while it is read instead.
constexpr std::size_t MAX_ELEMENT_DEPTH = 1000;

// Counts the text each entity reference expands to and refuses the document past the cap.
// Refuses elements nested deeper than MAX_ELEMENT_DEPTH. Declares XHTML's character entities
// for pages of the XHTML types and refuses references to undeclared entities.
class ExpansionCappedParser : public xercesc::XercesDOMParser {
public:
    void startEntityReference(const xercesc::XMLEntityDecl& entity) override {
        expanded += entity.getValueLen();
        if (expanded > MAX_ENTITY_EXPANSION) {
            throw XercesPlatform::errorAt(getScanner()->getLocator(),
                                          "entity references expand to more than " +
                                              std::to_string(MAX_ENTITY_EXPANSION) + " characters");
        }
        xercesc::XercesDOMParser::startEntityReference(entity);
    }

    void startElement(const xercesc::XMLElementDecl& decl, const unsigned int urlId,
                      const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attrs,
                      const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override {
        if (depth + 1 > MAX_ELEMENT_DEPTH) {
            throw XercesPlatform::errorAt(
                getScanner()->getLocator(),
                "elements nested deeper than " + std::to_string(MAX_ELEMENT_DEPTH) + " levels");
        }
        // Every element, empty ones too, has its end event.
        ++depth;
        xercesc::XercesDOMParser::startElement(decl, urlId, prefix, attrs, attrCount, isEmpty,
                                               isRoot);
    }

    void endElement(const xercesc::XMLElementDecl& decl, const unsigned int urlId,
                    const bool isRoot, const XMLCh* const prefix) override {
        --depth;
        xercesc::XercesDOMParser::endElement(decl, urlId, isRoot, prefix);
    }

    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* const publicId,
                     const XMLCh* const systemId, const bool hasIntSubset,
                     const bool hasExtSubset) override {
        xercesc::XercesDOMParser::doctypeDecl(root, publicId, systemId, hasIntSubset, hasExtSubset);
        xhtml = publicId != nullptr && XhtmlEntities::isXhtmlPublicId(publicId);
        if (!hasIntSubset) {
            endDoctype();
        }
    }

    void endIntSubset() override {
        xercesc::XercesDOMParser::endIntSubset();
        endDoctype();
    }

private:
    // The external subset is never read. For the XHTML types their character entities stand
    // in for it, after what the internal subset declares. Any other entity the subset would
    // declare stays undeclared, and a reference to it is an error as in a document without a
    // type (Xerces would drop its text without a word unless it validates).
    void endDoctype() {
        if (xhtml) {
            auto* grammar =
                static_cast<xercesc::DTDGrammar*>(getGrammar(xercesc::XMLUni::fgDTDEntityString));
            for (const XhtmlEntities::Entity& entity : XhtmlEntities::entities()) {
                // The names are literals, so their text ends in a null character.
                const XMLCh* name = entity.name.data();
                if (grammar->getEntityDecl(name) == nullptr) {
                    const XMLCh value[] = {entity.character, 0};
                    grammar->putEntityDecl(new (getMemoryManager()) xercesc::DTDEntityDecl(
                        name, value, false, getMemoryManager()));
                }
            }
        }
        getScanner()->setHasNoDTD(true);
    }

    bool xhtml = false;
    XMLSize_t expanded = 0;
    std::size_t depth = 0;
};

// Recoverable errors end the parse too: an entity reference that is not declared would
// otherwise drop its text without a word.
class StrictErrorHandler : public XmlErrorHandler {
public:
    void error(const xercesc::SAXParseException& error) override { fatalError(error); }
};

}  // namespace

DocumentPtr DocumentUtil::parseFileToDoc(const std::filesystem::path& file) {
    XercesPlatform::initialise();
    const std::string content = XercesPlatform::readFile(file);
    const std::u16string systemId = XercesPlatform::toXml(file.string());

    OfflineEntityResolver resolver;
    StrictErrorHandler errors;
    ExpansionCappedParser parser;
    XercesPlatform::configure(parser, resolver);
    parser.setErrorHandler(&errors);

    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(content.data()),
                                      content.size(), systemId.c_str(), false);
    try {
        parser.parse(source);
    } catch (const xercesc::XMLException& error) {
        throw XmlParseError(file.string() + ": " + XercesPlatform::toUtf8(error.getMessage()));
    } catch (const xercesc::DOMException& error) {
        throw XmlParseError(file.string() + ": " + domMessage(error));
    }
    DocumentPtr document(parser.adoptDocument());
    if (!document || document->getDocumentElement() == nullptr) {
        throw XmlParseError(file.string() + ": no root element");
    }
    return document;
}

void DocumentUtil::addElementWithAttributes(
    xercesc::DOMElement* element, const char* name,
    const std::vector<std::vector<std::string>>* attributes) {
    if (element == nullptr) {
        throw NullPointerError("element");
    }
    if (name == nullptr) {
        throw NullPointerError("name");
    }
    if (attributes == nullptr) {
        throw NullPointerError("attributes");
    }
    xercesc::DOMDocument* document = element->getOwnerDocument();
    try {
        std::unique_ptr<xercesc::DOMElement, XercesReleaser> child(
            document->createElement(XercesPlatform::toXml(name).c_str()));
        for (const auto& pair : *attributes) {
            const std::string& attributeName = pair.at(0);
            const std::string& attributeValue = pair.at(1);
            child->setAttribute(XercesPlatform::toXml(attributeName).c_str(),
                                XercesPlatform::toXml(attributeValue).c_str());
        }
        child->appendChild(document->createTextNode(u""));
        element->appendChild(child.get());
        child.release();
    } catch (const xercesc::DOMException& error) {
        throw IllegalArgumentError(domMessage(error));
    }
}

void DocumentUtil::serializeDocToFile(const xercesc::DOMDocument* document,
                                      const std::filesystem::path& file) {
    if (document == nullptr) {
        throw NullPointerError("document");
    }
    XercesPlatform::initialise();
    const xercesc::DOMElement* root = document->getDocumentElement();
    if (root == nullptr) {
        throw IllegalArgumentError("document has no root element");
    }

    xercesc::DOMImplementation* implementation =
        xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
    std::unique_ptr<xercesc::DOMLSSerializer, XercesReleaser> serializer(
        implementation->createLSSerializer());
    xercesc::DOMConfiguration* config = serializer->getDomConfig();
    config->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, false);
    config->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, false);
    serializer->setNewLine(u"\n");

    xercesc::MemBufFormatTarget target;
    std::unique_ptr<xercesc::DOMLSOutput, XercesReleaser> output(implementation->createLSOutput());
    output->setEncoding(u"UTF-8");
    output->setByteStream(&target);
    try {
        if (!serializer->write(root, output.get())) {
            throw IoError(file.string() + " (serialisation failed)");
        }
    } catch (const xercesc::XMLException& error) {
        throw IoError(file.string() + ": " + XercesPlatform::toUtf8(error.getMessage()));
    } catch (const xercesc::DOMException& error) {
        throw IoError(file.string() + ": " + domMessage(error));
    }

    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        const int cause = errno != 0 ? errno : EACCES;
        throw IoError(file.string() + " (" + std::strerror(cause) + ")");
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << doctypeText(document->getDoctype());
    out.write(reinterpret_cast<const char*>(target.getRawBuffer()),
              static_cast<std::streamsize>(target.getLen()));
    out << '\n';
    out.close();
    if (!out) {
        throw IoError(file.string() + " (write failed)");
    }
}

}  // namespace dunmerrow::lib::document
