#pragma once

#include "serialization/NrbfEnums.h"

namespace VTL_123 {

// Primitive value types (there is no 4), with the format's values.
using PrimitiveTypeEnumeration = serialization::NrbfPrimitiveType;

}  // namespace VTL_123
