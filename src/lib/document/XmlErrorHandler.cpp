#include "lib/document/XmlErrorHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

#include <string>

#include "lib/document/XercesPlatform.h"
#include "lib/document/XmlParseError.h"

namespace dunmerrow::lib::document {

void XmlErrorHandler::warning(const xercesc::SAXParseException& /*error*/) {}

void XmlErrorHandler::error(const xercesc::SAXParseException& /*error*/) {}

void XmlErrorHandler::fatalError(const xercesc::SAXParseException& error) {
    std::string message = XercesPlatform::toUtf8(error.getSystemId());
    message += ':';
    message += std::to_string(error.getLineNumber());
    message += ':';
    message += std::to_string(error.getColumnNumber());
    message += ": ";
    message += XercesPlatform::toUtf8(error.getMessage());
    throw XmlParseError(message);
}

}  // namespace dunmerrow::lib::document
