/*
 * Gives every external entity or DTD subset a zero-length in-memory source.
 */
#include "lib/document/OfflineEntityResolver.h"

#include <xercesc/framework/MemBufInputSource.hpp>

namespace dunmerrow::lib::document {

xercesc::InputSource* OfflineEntityResolver::resolveEntity(const XMLCh* /*publicId*/,
                                                           const XMLCh* systemId) {
    // This is static, so the buffer outlives each returned source, which is told not to adopt it.
    static const XMLByte empty[] = {0};
    // The parser adopts the returned source.
    return new xercesc::MemBufInputSource(empty, 0, systemId != nullptr ? systemId : u"", false);
}

}  // namespace dunmerrow::lib::document
