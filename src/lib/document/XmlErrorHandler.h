#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

namespace dunmerrow::lib::document {

// Turns a fatal parse error (a document that is not well-formed) into an XmlParseError naming
// the document, line and column. Warnings and recoverable (validity) errors are ignored, as a
// non-validating parser does.
class XmlErrorHandler : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException& error) override;
    void error(const xercesc::SAXParseException& error) override;
    void fatalError(const xercesc::SAXParseException& error) override;
    void resetErrors() override {}
};

}  // namespace dunmerrow::lib::document
