#pragma once

#include <optional>

#include "legacy_transfer/BinaryTypeEnumeration.h"
#include "legacy_transfer/ClassTypeInfo.h"
#include "legacy_transfer/PrimitiveTypeEnumeration.h"

namespace VTL_123 {

// Whatever describes how to read a value: a member or an array. The record that owns the values read
// through it is the one being read, which the analyser hands to each value read.
class TypeHoldingThing {
public:
    virtual ~TypeHoldingThing() = default;

    std::optional<BinaryTypeEnumeration> BinaryType;
    // Kept as the byte read: the stream may hold codes without a name.
    std::optional<std::uint8_t> PrimitiveType;
    std::optional<ClassTypeInfo> TypeInfo;
};

}  // namespace VTL_123
