#pragma once

#include <cstdint>
#include <optional>

namespace VTL_123 {

class BinarySerializationStreamAnalyzer;

// A record that carries an object id.
class SerialObject {
public:
    virtual ~SerialObject() = default;

    // Reads the record's values; false when the analysis failed (the analyser holds why).
    virtual bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) = 0;

    std::int32_t ObjectID = 0;
    // Informative only: the record this one was read inside, and the bytes it took.
    std::optional<std::int32_t> ParentObjectID;
    std::int64_t recordLength = 0;
};

}  // namespace VTL_123
