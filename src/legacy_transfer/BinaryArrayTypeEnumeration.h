#pragma once

#include "serialization/NrbfEnums.h"

namespace VTL_123 {

// Array shapes of a BinaryArray record, with the format's values.
using BinaryArrayTypeEnumeration = serialization::NrbfArrayType;

}  // namespace VTL_123
