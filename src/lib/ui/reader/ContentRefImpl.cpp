/*
 * A help target whose two fields stay unset until their setters run; both setters refuse the empty
 * text, and the constructor runs them name first, so an empty name is reported before an empty
 * file name.
 */
#include "lib/ui/reader/ContentRefImpl.h"

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::ui::reader {

ContentRefImpl::ContentRefImpl(const std::string& referenceName,
                               const std::string& documentFileName) {
    setName(referenceName);
    setDocumentFileName(documentFileName);
}

std::string ContentRefImpl::toString() const {
    return "ContentRefImpl[ referenceName[" + referenceName.value_or("null") +
           "] documentFileName[" + documentFileName.value_or("null") + "]]";
}

void ContentRefImpl::setDocumentFileName(const std::string& value) {
    if (value.empty()) {
        throw util::IllegalArgumentError("documentFileName");
    }
    documentFileName = value;
}

void ContentRefImpl::setName(const std::string& name) {
    if (name.empty()) {
        throw util::IllegalArgumentError("name");
    }
    referenceName = name;
}

}  // namespace dunmerrow::lib::ui::reader
