#pragma once

#include <string>

#include "legacy_transfer/TypeHoldingThing.h"
#include "legacy_transfer/ValueHoldingThing.h"

namespace VTL_123 {

// One member of a class record: its name, declared type and the id of the last record read as its value.
class MemberInfo : public TypeHoldingThing, public ValueHoldingThing {
public:
    std::string Name;
};

}  // namespace VTL_123
