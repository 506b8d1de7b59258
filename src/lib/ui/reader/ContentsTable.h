#pragma once

#include <memory>
#include <string>

#include "lib/ui/reader/ContentHeading.h"

namespace dunmerrow::lib::ui::reader {

// The contents tree of one help document, read from its "contentHeadings.xml".
class ContentsTable {
public:
    // Reads the contents file (a path, relative to the working folder, or a "file:" URL).
    // Failures reach the caller: IoError, XmlParseError, and the errors of the ContentHeading
    // setters and addChildHeading.
    explicit ContentsTable(const std::string& contentsFile);

    // The root heading; null when the file's root element is not `heading`.
    std::shared_ptr<ContentHeading> getRootHeading() const { return rootHeading; }

private:
    std::shared_ptr<ContentHeading> rootHeading;
};

}  // namespace dunmerrow::lib::ui::reader
