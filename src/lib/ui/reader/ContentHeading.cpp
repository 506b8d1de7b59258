/*
 * Holds one contents-tree node and checks what the contents parser feeds it: text setters reject
 * empty values, the level can arrive as text, and addChildHeading links a child to its parent only
 * when the levels step by exactly one.
 */
#include "lib/ui/reader/ContentHeading.h"

#include <charconv>
#include <string_view>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/NumberFormatError.h"

namespace dunmerrow::lib::ui::reader {

namespace {

std::string orNull(const std::optional<std::string>& value) {
    return value ? *value : std::string("null");
}

// Returns the argument itself so a setter can validate and assign in one expression.
const std::string& nonEmpty(const std::string& value, const char* field) {
    if (value.empty()) {
        throw util::IllegalArgumentError(field);
    }
    return value;
}

}  // namespace

ContentHeading::ContentHeading(const std::string& headingText, const std::string& anchorName,
                               const std::string& documentFileName, std::int32_t level) {
    setHeadingText(headingText);
    setAnchorName(anchorName);
    setDocumentFileName(documentFileName);
    setLevel(level);
}

std::string ContentHeading::toString() const {
    return "ContentHeading[ headingText[" + orNull(headingText) + "] anchorName[" +
           orNull(anchorName) + "] level[" + std::to_string(level) + "] documentFileName[" +
           orNull(documentFileName) + "]";
}

void ContentHeading::addChildHeading(std::shared_ptr<ContentHeading> childHeading) {
    if (!childHeading) {
        throw util::NullPointerError("childHeading");
    }
    // Widened to 64 bits so a parent at the largest 32-bit level does not overflow the sum; a
    // level-2 parent expects 3.
    const std::int64_t expected = static_cast<std::int64_t>(level) + 1;
    if (childHeading->level != expected) {
        throw util::IllegalArgumentError("Inconsistent levels: childheading level[" +
                                         std::to_string(childHeading->level) + "] expected[" +
                                         std::to_string(expected) + "]");
    }
    // A raw back pointer: the parent owns the child through childHeadings, so pointing back does
    // not keep the parent alive or form a cycle.
    childHeading->parent = this;
    childHeadings.push_back(std::move(childHeading));
}

void ContentHeading::setAnchorName(const std::string& value) {
    anchorName = nonEmpty(value, "anchorName");
}

void ContentHeading::setDocumentFileName(const std::string& value) {
    documentFileName = nonEmpty(value, "documentFileName");
}

void ContentHeading::setHeadingText(const std::string& value) {
    headingText = nonEmpty(value, "headingText");
}

void ContentHeading::setLevel(std::int32_t value) {
    level = value;
}

void ContentHeading::setLevel(const std::string& value) {
    // Decimal digits with an optional sign, nothing else, within the 32-bit range.
    std::string_view digits = value;
    bool valid = !digits.empty();
    // from_chars accepts a leading minus but not a plus, so one plus is stripped by hand; "+-5" is
    // then refused rather than read as -5.
    if (valid && digits.front() == '+') {
        digits.remove_prefix(1);
        valid = !digits.empty() && digits.front() != '-';
    }
    std::int32_t parsed = 0;
    if (valid) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // Requiring the whole text to be used rejects "3x"; an out-of-range value such as
        // "2147483648" fails through the error code.
        valid = error == std::errc() && end == digits.data() + digits.size();
    }
    if (!valid) {
        throw util::NumberFormatError("For input string: \"" + value + "\"");
    }
    level = parsed;
}

}  // namespace dunmerrow::lib::ui::reader
