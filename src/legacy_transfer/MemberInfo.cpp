#include "legacy_transfer/MemberInfo.h"

#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

SerialObject* MemberInfo::RelevantObject() const {
    return Owner;
}

}  // namespace VTL_123
