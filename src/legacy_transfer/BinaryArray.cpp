/*
 * Sizes, resets and reads the values of an array record, leaving the element walk to the analyser.
 */
#include "legacy_transfer/BinaryArray.h"

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"

namespace VTL_123 {

std::int64_t BinaryArray::Slots() const {
    // Saturates well above any array the format can hold, so that claimed sizes never overflow.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t slots = 1;
    for (auto length : Lengths) {
        if (length <= 0) {
            return 0;
        }
        // Dividing first avoids overflow. Lengths of 2000000 by 2000000 exceed the cap and give
        // kCap + 1, which further positive lengths keep; a later zero still gives 0.
        slots = slots > kCap / length ? kCap + 1 : slots * length;
    }
    return slots;
}

void BinaryArray::Clear() {
    ObjectID = 0;
    ParentObjectID.reset();
    recordLength = 0;
    BinaryType.reset();
    PrimitiveType.reset();
    TypeInfo.reset();
    ArrayType = BinaryArrayTypeEnumeration::Single;
    Rank = 0;
    Lengths.clear();
    LowerBounds.clear();
}

bool BinaryArray::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    return analyzer.ReadArrayValues(*this);
}

}  // namespace VTL_123
