#include "legacy_transfer/ClassInfo.h"

#include "legacy_transfer/TypeHelper.h"

namespace VTL_123 {

bool ClassInfo::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    SerialObject* const outer = Metadata->Reading;
    Metadata->Reading = this;
    bool ok = true;
    for (std::size_t index : Metadata->ReadingMembers) {
        MemberInfo& member = Metadata->Members[index];
        if (!TypeHelper::GetTypeValue(member, member, analyzer)) {
            ok = false;
            break;
        }
    }
    Metadata->Reading = outer;
    return ok;
}

}  // namespace VTL_123
