#pragma once

#include <optional>

#include "legacy_transfer/BinaryTypeEnumeration.h"
#include "legacy_transfer/ClassTypeInfo.h"
#include "legacy_transfer/PrimitiveTypeEnumeration.h"

namespace VTL_123 {

class SerialObject;

// Whatever describes how to read a value: a member or an array.
class TypeHoldingThing {
public:
    virtual ~TypeHoldingThing() = default;

    // The record that owns the values read through this holder.
    virtual SerialObject* RelevantObject() const = 0;

    std::optional<BinaryTypeEnumeration> BinaryType;
    // Kept as the byte read: the stream may hold codes without a name.
    std::optional<std::uint8_t> PrimitiveType;
    std::optional<ClassTypeInfo> TypeInfo;
};

}  // namespace VTL_123
