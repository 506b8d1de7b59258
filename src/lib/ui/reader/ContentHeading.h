#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dunmerrow::lib::ui::reader {

// One node of a help document's contents tree: a heading's text, its anchor in its page, the
// page's file name and its level (0 for the root, 1 to 3 for h1 to h3). A node owns its
// children; a child's level is always its parent's plus one.
class ContentHeading {
public:
    ContentHeading() = default;
    // Applies the four values through the setters.
    ContentHeading(const std::string& headingText, const std::string& anchorName,
                   const std::string& documentFileName, std::int32_t level);
    ContentHeading(const ContentHeading&) = delete;
    ContentHeading& operator=(const ContentHeading&) = delete;

    // "ContentHeading[ headingText[..] anchorName[..] level[..] documentFileName[..]", an unset
    // field written "null".
    std::string toString() const;

    // Appends the child and makes this node its parent. NullPointerError "childHeading";
    // IllegalArgumentError "Inconsistent levels: childheading level[c] expected[e]" when the
    // child's level is not this level plus one.
    void addChildHeading(std::shared_ptr<ContentHeading> childHeading);

    const std::optional<std::string>& getAnchorName() const { return anchorName; }
    // The children in the order they were added.
    std::vector<std::shared_ptr<ContentHeading>> getChildHeadings() const { return childHeadings; }
    const std::optional<std::string>& getDocumentFileName() const { return documentFileName; }
    const std::optional<std::string>& getHeadingText() const { return headingText; }
    std::int32_t getLevel() const { return level; }
    // The node this one was added to; null for the root. Valid while the tree's root lives.
    ContentHeading* getParent() const { return parent; }

    // Each rejects the empty text with IllegalArgumentError naming the field.
    void setAnchorName(const std::string& anchorName);
    void setDocumentFileName(const std::string& documentFileName);
    void setHeadingText(const std::string& headingText);
    void setLevel(std::int32_t level);
    // A decimal integer text; NumberFormatError otherwise.
    void setLevel(const std::string& level);

private:
    std::optional<std::string> headingText;
    std::vector<std::shared_ptr<ContentHeading>> childHeadings;
    std::optional<std::string> anchorName;
    std::optional<std::string> documentFileName;
    std::int32_t level = 0;
    ContentHeading* parent = nullptr;
};

}  // namespace dunmerrow::lib::ui::reader
