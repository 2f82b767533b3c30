#pragma once

#include "serialization/NrbfEnums.h"

namespace VTL_123 {

// Record kinds of an MS-NRBF stream, with the format's values.
using RecordTypeEnumeration = serialization::NrbfRecordType;

}  // namespace VTL_123
