/*
 * Handles Xerces parse errors. Warnings and recoverable errors are ignored, and a fatal error is
 * thrown as XmlParseError carrying its position.
 */
#include "lib/document/XmlErrorHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

#include <string>

#include "lib/document/XercesPlatform.h"
#include "lib/document/XmlParseError.h"

namespace dunmerrow::lib::document {

void XmlErrorHandler::warning(const xercesc::SAXParseException& /*error*/) {}

// Recoverable errors let the parse continue. DocumentUtil's StrictErrorHandler overrides this to
// make them fatal.
void XmlErrorHandler::error(const xercesc::SAXParseException& /*error*/) {}

void XmlErrorHandler::fatalError(const xercesc::SAXParseException& error) {
    throw XmlParseError(XercesPlatform::position(error.getSystemId(), error.getLineNumber(),
                                                 error.getColumnNumber()) +
                        XercesPlatform::toUtf8(error.getMessage()));
}

}  // namespace dunmerrow::lib::document
