#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "lib/ui/reader/ContentHeading.h"
#include "lib/ui/reader/preprocess/DocParser.h"

namespace dunmerrow::lib::ui::reader::preprocess {

// Gives every h1, h2 and h3 of the pages a named anchor and collects them into one contents
// tree, and collects the pages' own named anchors (an `a` with a name and no href) as help
// targets. shutdown writes "contentHeadings.xml" and "contentRefList.xml".
class HtmlHeadingParser : public DocParser {
public:
    static constexpr const char* ANCHOR_ELEMENT_ATTR_NAME = "name";
    static constexpr const char* ANCHOR_ELEMENT_NAME = "a";
    static constexpr const char* ANCHOR_HREF_ATTR_NAME = "href";

    // Progress lines go to `out`.
    explicit HtmlHeadingParser(std::ostream& out);

    // IllegalArgumentError "Output directory does not exist" when it is not a folder.
    void init(const std::filesystem::path& outputDir) override;
    void parseDoc(xercesc::DOMDocument* document, const std::string& fileName) override;
    void shutdown() override;

    // The letters and digits of a heading text, in order; everything else dropped.
    static std::string convertHeadingToAnchor(const std::string& headingText);

private:
    ContentHeading* createAnchor(xercesc::DOMElement* element, const std::string& fileName,
                                 ContentHeading* currentHeading, std::int32_t headingLevel);
    void log(const std::string& line);
    ContentHeading* recurseDocumentElements(xercesc::DOMElement* element,
                                            const std::string& fileName,
                                            ContentHeading* currentHeading);
    void serializeAnchorRefToXML(const std::filesystem::path& file) const;
    static void serializeContentHeading(std::string& out, const ContentHeading& heading,
                                        const std::string& indent);
    void serializeContentHeadingsToXML(const std::filesystem::path& file) const;
    void storeAnchor(const std::string& currentFileName, const std::string& anchorName);

    std::shared_ptr<ContentHeading> rootHeading;
    std::map<std::string, std::int32_t> headingMap;
    // Sorted by name, so that the list file does not depend on the order of the pages.
    std::map<std::string, std::string> anchorRefMap;
    std::filesystem::path outputDir;
    std::ostream& out;
};

}  // namespace dunmerrow::lib::ui::reader::preprocess
