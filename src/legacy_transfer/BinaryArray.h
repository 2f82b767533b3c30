#pragma once

#include <cstdint>
#include <vector>

#include "legacy_transfer/BinaryArrayTypeEnumeration.h"
#include "legacy_transfer/SerialObject.h"
#include "legacy_transfer/TypeHoldingThing.h"

namespace VTL_123 {

// An array record: BinaryArray, or one of the single-dimension forms read as one.
class BinaryArray : public SerialObject, public TypeHoldingThing {
public:
    bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) override;

    // The product of the lengths; 1 for no lengths.
    std::int64_t Slots() const;
    // Back to a record read from nothing, keeping the lists' room for the next record read in its place.
    void Clear();

    BinaryArrayTypeEnumeration ArrayType = BinaryArrayTypeEnumeration::Single;
    std::int32_t Rank = 0;
    std::vector<std::int32_t> Lengths;
    std::vector<std::int32_t> LowerBounds;
};

}  // namespace VTL_123
