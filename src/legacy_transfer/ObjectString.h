#pragma once

#include <string>

#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

// A BinaryObjectString record.
class ObjectString : public SerialObject {
public:
    // Not supported: a string record has no values of its own.
    bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) override;

    std::string String;
};

}  // namespace VTL_123
