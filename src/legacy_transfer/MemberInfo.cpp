/*
 * Reaches a record through the member's metadata, giving null without metadata.
 */
#include "legacy_transfer/MemberInfo.h"

#include "legacy_transfer/ClassMetadata.h"

namespace VTL_123 {

SerialObject* MemberInfo::RelevantObject() const {
    return Metadata ? Metadata->Reading : nullptr;
}

}  // namespace VTL_123
