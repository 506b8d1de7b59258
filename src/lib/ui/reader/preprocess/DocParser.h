#pragma once

#include <xercesc/dom/DOMDocument.hpp>

#include <filesystem>
#include <string>

namespace dunmerrow::lib::ui::reader::preprocess {

// One pass over the pages of a help document.
class DocParser {
public:
    virtual ~DocParser() = default;

    // Starts the pass; its results go into the output folder.
    virtual void init(const std::filesystem::path& outputDir) = 0;
    // Handles one parsed page (and may change it); the page's file name without folder.
    virtual void parseDoc(xercesc::DOMDocument* document, const std::string& fileName) = 0;
    // Ends the pass after the last page.
    virtual void shutdown() = 0;
};

}  // namespace dunmerrow::lib::ui::reader::preprocess
