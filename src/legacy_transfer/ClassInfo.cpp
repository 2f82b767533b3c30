#include "legacy_transfer/ClassInfo.h"

#include "legacy_transfer/TypeHelper.h"

namespace VTL_123 {

bool ClassInfo::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    auto& members = *Members;
    for (std::size_t index : *ReadingMembers) {
        if (!TypeHelper::GetTypeValue(members[index], members[index], analyzer)) {
            return false;
        }
    }
    return true;
}

}  // namespace VTL_123
