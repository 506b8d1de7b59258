#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "lib/document/XmlParseError.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class XercesDOMParser;
class EntityResolver;
class ContentHandler;
class Locator;
XERCES_CPP_NAMESPACE_END

namespace dunmerrow::lib::document {

// Xerces-C set-up shared by every XML reader and writer of the program: one initialisation per
// process, UTF-8 transcoding, and the offline parser configuration (no external DTD, no
// external entity, no schema, no network).
class XercesPlatform {
public:
    XercesPlatform() = delete;

    // Initialises Xerces once per process; safe to call from any thread, any number of times.
    static void initialise();

    // UTF-16 form of a UTF-8 text.
    static std::u16string toXml(std::string_view utf8);
    // UTF-8 form of a Xerces text; null gives the empty string.
    static std::string toUtf8(const XMLCh* text);

    // Whole content of a file; IoError when it cannot be opened or read.
    static std::string readFile(const std::filesystem::path& file);

    // Offline, non-validating, non-namespace-aware configuration. The resolver must outlive
    // the parser.
    static void configure(xercesc::SAX2XMLReader& reader, xercesc::EntityResolver& resolver);
    static void configure(xercesc::XercesDOMParser& parser, xercesc::EntityResolver& resolver);

    // Parses a file offline with SAX2 into the handler. IoError when the file cannot be read;
    // XmlParseError, naming the system id, when it is not well-formed, holds a DOCTYPE or the
    // handler fails.
    static void parseSax(const std::filesystem::path& file, std::string_view systemId,
                         xercesc::ContentHandler& handler);

    // "systemId:line:column: ", the prefix that places a parse error in its document.
    static std::string position(const XMLCh* systemId, XMLFileLoc line, XMLFileLoc column);
    // XmlParseError for a reader's own finding: the message behind the locator's position, or
    // alone without a locator.
    static XmlParseError errorAt(const xercesc::Locator* locator, const std::string& message);
};

}  // namespace dunmerrow::lib::document
