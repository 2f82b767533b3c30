#include "legacy_transfer/ClassInfo.h"

#include "legacy_transfer/TypeHelper.h"

namespace VTL_123 {

bool ClassInfo::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    for (std::size_t index : Metadata->ReadingMembers) {
        MemberInfo& member = Metadata->Members[index];
        if (!TypeHelper::GetTypeValue(member, member, analyzer)) {
            return false;
        }
    }
    return true;
}

}  // namespace VTL_123
