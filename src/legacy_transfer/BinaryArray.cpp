#include "legacy_transfer/BinaryArray.h"

#include <algorithm>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/MemberInfo.h"
#include "legacy_transfer/TypeHelper.h"

namespace VTL_123 {

SerialObject* BinaryArray::RelevantObject() const {
    return const_cast<BinaryArray*>(this);
}

std::int64_t BinaryArray::Slots() const {
    // Saturates well above any array the format can hold, so that claimed sizes never overflow.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t slots = 1;
    for (auto length : Lengths) {
        if (length <= 0) {
            return 0;
        }
        slots = slots > kCap / length ? kCap + 1 : slots * length;
    }
    return slots;
}

bool BinaryArray::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    if (TypeHelper::ReadsNothing(*this)) {
        return true;
    }
    const bool readsRecords = BinaryType != BinaryTypeEnumeration::Primitive;
    MemberInfo scratch;
    const std::int64_t slots = Slots();
    for (std::int64_t slot = 0; slot < slots;) {
        if (readsRecords && analyzer.PendingNullCounter > 0) {
            // The slots a null run stands for read nothing; take them together.
            const std::int64_t taken = std::min<std::int64_t>(analyzer.PendingNullCounter, slots - slot);
            analyzer.PendingNullCounter -= static_cast<std::int32_t>(taken);
            slot += taken;
            continue;
        }
        if (!TypeHelper::GetTypeValue(*this, scratch, analyzer)) {
            return false;
        }
        ++slot;
    }
    return true;
}

}  // namespace VTL_123
