#pragma once

#include <string_view>

#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

// A BinaryObjectString record.
class ObjectString : public SerialObject {
public:
    // Not supported: a string record has no values of its own.
    bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) override;

    // The text as it stands in the analysed stream.
    std::string_view String;
};

}  // namespace VTL_123
