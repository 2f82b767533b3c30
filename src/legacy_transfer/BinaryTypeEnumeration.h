#pragma once

#include "serialization/NrbfEnums.h"

namespace VTL_123 {

// How a member or array element is stored, with the format's values.
using BinaryTypeEnumeration = serialization::NrbfBinaryType;

}  // namespace VTL_123
