#pragma once

#include <string>

#include "legacy_transfer/TypeHoldingThing.h"
#include "legacy_transfer/ValueHoldingThing.h"

namespace VTL_123 {

class SerialObject;
struct ClassMetadata;

// One member of a class record: its name, declared type and the last value read for it.
class MemberInfo : public TypeHoldingThing, public ValueHoldingThing {
public:
    SerialObject* RelevantObject() const override;

    std::string Name;
    // The metadata that declares the member; the record being read with it owns its values.
    ClassMetadata* Metadata = nullptr;
};

}  // namespace VTL_123
