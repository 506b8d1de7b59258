#pragma once

#include <optional>
#include <string>

#include "lib/ui/reader/ContentRef.h"

namespace dunmerrow::lib::ui::reader {

class ContentRefImpl : public ContentRef {
public:
    ContentRefImpl() = default;
    // Applies both values through the setters.
    ContentRefImpl(const std::string& referenceName, const std::string& documentFileName);

    // "ContentRefImpl[ referenceName[..] documentFileName[..]]", an unset field written "null".
    std::string toString() const override;
    std::optional<std::string> getDocumentFileName() const override { return documentFileName; }
    std::optional<std::string> getName() const override { return referenceName; }
    // IllegalArgumentError "documentFileName" for the empty text.
    void setDocumentFileName(const std::string& documentFileName);
    // IllegalArgumentError "name" for the empty text.
    void setName(const std::string& name);

private:
    std::optional<std::string> referenceName;
    std::optional<std::string> documentFileName;
};

}  // namespace dunmerrow::lib::ui::reader
