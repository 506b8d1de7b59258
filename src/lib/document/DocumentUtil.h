#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dunmerrow::lib::document {

// Releases a Xerces object that the caller owns (documents, parsers' adopted results).
struct XercesReleaser {
    template <class T>
    void operator()(T* object) const {
        if (object != nullptr) {
            object->release();
        }
    }
};

using DocumentPtr = std::unique_ptr<xercesc::DOMDocument, XercesReleaser>;

// Reading an XML file into a DOM document, adding an element with attributes, and writing a
// document back to a file. Parsing never reads external DTDs or external entities: the XHTML
// document types stand for their character entity sets, held in memory.
class DocumentUtil {
public:
    DocumentUtil() = delete;

    // The document of a well-formed XML file (no validation, entity references expanded).
    // IoError when the file cannot be read; XmlParseError, naming the file and line, when it is
    // not well-formed, references an entity that is not declared (by the document or, for an
    // XHTML document type, by XHTML's character entity sets), or its entity
    // references expand to more than a million characters, or elements are nested more than 1000
    // deep.
    static DocumentPtr parseFileToDoc(const std::filesystem::path& file);

    // Appends to `element` a new element `name` (no namespace) holding an empty text node, so
    // that it is always written with a separate end tag. Each attribute pair sets the attribute
    // named by its first text to its second text; texts beyond the second are ignored.
    // NullPointerError "element", "name" or "attributes" for the first null argument;
    // std::out_of_range for a pair with fewer than two texts (the parent is then unchanged).
    static void addElementWithAttributes(xercesc::DOMElement* element, const char* name,
                                         const std::vector<std::vector<std::string>>* attributes);
    static void addElementWithAttributes(xercesc::DOMElement* element, const char* name,
                                         const std::vector<std::vector<std::string>>& attributes) {
        addElementWithAttributes(element, name, &attributes);
    }

    // Writes the document's type declaration (public and system identifiers) and its root
    // element to `file` in UTF-8, after the XML declaration, indented by nesting, with line
    // feeds. The white space of text content is kept as it is. Nodes outside the root element
    // are not written. IoError when the file cannot be written.
    static void serializeDocToFile(const xercesc::DOMDocument* document,
                                   const std::filesystem::path& file);
};

}  // namespace dunmerrow::lib::document
