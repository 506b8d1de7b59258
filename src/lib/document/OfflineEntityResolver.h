#pragma once

#include <xercesc/sax/EntityResolver.hpp>

namespace dunmerrow::lib::document {

// Answers every external entity (and external DTD subset) with an empty document, so that a
// parse never reads a file or an address that the document points at.
class OfflineEntityResolver : public xercesc::EntityResolver {
public:
    xercesc::InputSource* resolveEntity(const XMLCh* publicId, const XMLCh* systemId) override;
};

}  // namespace dunmerrow::lib::document
