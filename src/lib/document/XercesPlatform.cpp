/*
 * Holds the Xerces set-up that every XML reader shares. It covers a one-time process
 * initialisation, UTF-8 transcoding both ways and whole-file reading. It also gives SAX2 readers
 * and DOM parsers matching offline configurations that share one entity-capped security manager.
 * parseSax chains these steps: it reads the file into memory, parses that buffer with a reader
 * that refuses any DOCTYPE, and rewraps Xerces exceptions with the system id. position and errorAt
 * build the "id:line:column: " prefix that XmlErrorHandler and the DOM parser subclass put before
 * their messages.
 */
#include "lib/document/XercesPlatform.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "lib/document/OfflineEntityResolver.h"
#include "lib/document/XmlErrorHandler.h"
#include "lib/document/XmlParseError.h"
#include "lib/util/IoError.h"

namespace dunmerrow::lib::document {

namespace {

// Caps entity expansion so that a document of nested internal entities cannot exhaust memory.
// Only read by the parsers once set up, so one instance serves every thread.
xercesc::SecurityManager& securityManager() {
    // Function-local statics are initialised once and thread-safely. A second thread that arrives
    // during set-up waits on the guard of `limited`, so no caller gets the manager before its
    // limit is set.
    static xercesc::SecurityManager manager;
    static const bool limited = [] {
        manager.setEntityExpansionLimit(100000);
        return true;
    }();
    (void)limited;
    return manager;
}

// This is the encoding name handed to the transcoders in toXml and toUtf8.
const char UTF8_NAME[] = "UTF-8";

// The program's own data files need no document type; refusing one keeps internal entities,
// and so any expansion of them, out of these files altogether.
class NoDoctypeReader : public xercesc::SAX2XMLReaderImpl {
public:
    // systemId is kept in UTF-8 only to name the file when a DOCTYPE is refused.
    explicit NoDoctypeReader(std::string_view systemId) : systemId(systemId) {
        // The scanner reports the document type only while a lexical handler is set.
        setLexicalHandler(&lexical);
    }

    // Throwing from this scanner callback ends the parse at the DOCTYPE, before the root element
    // reaches the handler.
    void doctypeDecl(const xercesc::DTDElementDecl& /*elemDecl*/, const XMLCh* const /*publicId*/,
                     const XMLCh* const /*systemId*/, const bool /*hasIntSubset*/,
                     const bool /*hasExtSubset*/) override {
        throw XmlParseError(systemId + ": DOCTYPE not allowed in a data file");
    }

private:
    std::string systemId;
    // This handler does nothing; it exists only so the scanner reports the DOCTYPE. It is a member
    // so that it lives as long as the reader that points at it.
    xercesc::DefaultHandler lexical;
};

}  // namespace

void XercesPlatform::initialise() {
    // Xerces stays initialised until the process ends; terminating it while another thread
    // parses would be unsafe.
    static const bool initialised = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)initialised;
}

std::u16string XercesPlatform::toXml(std::string_view utf8) {
    initialise();
    if (utf8.empty()) {
        return {};
    }
    // The transcoder takes a byte count, so the view need not be null-terminated. For example,
    // "é!" is three bytes (C3 A9 21) and gives two UTF-16 units.
    xercesc::TranscodeFromStr text(reinterpret_cast<const XMLByte*>(utf8.data()), utf8.size(),
                                   UTF8_NAME);
    return std::u16string(text.str(), text.length());
}

std::string XercesPlatform::toUtf8(const XMLCh* text) {
    // Null and empty text return "" before initialise, so these cases never touch Xerces.
    if (text == nullptr || *text == 0) {
        return {};
    }
    initialise();
    xercesc::TranscodeToStr bytes(text, UTF8_NAME);
    return std::string(reinterpret_cast<const char*>(bytes.str()), bytes.length());
}

std::string XercesPlatform::readFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload stops a failed status check from throwing. The open below then
    // reports the real cause.
    if (std::filesystem::is_directory(file, error)) {
        throw util::IoError(file.string() + " (Is a directory)");
    }
    // errno is cleared so that a stale value is not reported. If opening fails without setting
    // errno, ENOENT is assumed.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const int cause = errno != 0 ? errno : ENOENT;
        throw util::IoError(file.string() + " (" + std::strerror(cause) + ")");
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Only badbit on `in` counts as a failure, so an empty file yields an empty string rather than
    // an error.
    if (in.bad()) {
        throw util::IoError(file.string() + " (Read failed)");
    }
    return std::move(content).str();
}

void XercesPlatform::configure(xercesc::SAX2XMLReader& reader, xercesc::EntityResolver& resolver) {
    using xercesc::XMLUni;
    // Both configure overloads apply the same policy: no namespaces, validation or schemas, and no
    // external DTD. Default entity resolution is disabled, so Xerces never fetches an entity
    // itself and the resolver's empty answer is the only external text.
    reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(XMLUni::fgXercesSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    reader.setEntityResolver(&resolver);
}

void XercesPlatform::configure(xercesc::XercesDOMParser& parser,
                               xercesc::EntityResolver& resolver) {
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setLoadSchema(false);
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    // Entity references are expanded into plain text instead of being kept as reference nodes.
    parser.setCreateEntityReferenceNodes(false);
    parser.setSecurityManager(&securityManager());
    // Only a pointer is stored, which is why the resolver must outlive the parser.
    parser.setEntityResolver(&resolver);
}

void XercesPlatform::parseSax(const std::filesystem::path& file, std::string_view systemId,
                              xercesc::ContentHandler& handler) {
    initialise();
    const std::string content = readFile(file);
    const std::u16string xmlSystemId = toXml(systemId);

    // The resolver, the error handler and the reader's lexical handler are reached only through
    // pointers. Because the reader is declared after them, it is destroyed first.
    OfflineEntityResolver resolver;
    XmlErrorHandler errors;
    auto reader = std::make_unique<NoDoctypeReader>(systemId);
    configure(*reader, resolver);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&errors);
    // The parse runs from the in-memory copy, so the file is read once, by readFile, with its
    // IoError reporting.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(content.data()),
                                      content.size(), xmlSystemId.c_str(), false);
    // Exceptions raised by Xerces, or SAX exceptions thrown by the content handler, become
    // XmlParseError prefixed with the system id.
    try {
        reader->parse(source);
    } catch (const xercesc::XMLException& error) {
        throw XmlParseError(std::string(systemId) + ": " + toUtf8(error.getMessage()));
    } catch (const xercesc::SAXException& error) {
        throw XmlParseError(std::string(systemId) + ": " + toUtf8(error.getMessage()));
    }
}

std::string XercesPlatform::position(const XMLCh* systemId, XMLFileLoc line, XMLFileLoc column) {
    return toUtf8(systemId) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

XmlParseError XercesPlatform::errorAt(const xercesc::Locator* locator, const std::string& message) {
    if (locator == nullptr) {
        return XmlParseError(message);
    }
    // A scanner's locator gives the position where the parse currently stands, which is where the
    // caller's own check failed.
    return XmlParseError(
        position(locator->getSystemId(), locator->getLineNumber(), locator->getColumnNumber()) +
        message);
}

}  // namespace dunmerrow::lib::document
