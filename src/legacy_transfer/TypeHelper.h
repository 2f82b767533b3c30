#pragma once

namespace VTL_123 {

class BinarySerializationStreamAnalyzer;
class TypeHoldingThing;
class ValueHoldingThing;

// The two reads the analyser shares between members and arrays.
class TypeHelper {
public:
    // Reads the additional type information that follows a binary type.
    static bool GetTypeAdditionalInfo(TypeHoldingThing& holder, BinarySerializationStreamAnalyzer& analyzer);
    // Reads one value by the holder's binary type.
    static bool GetTypeValue(TypeHoldingThing& type, ValueHoldingThing& value,
                             BinarySerializationStreamAnalyzer& analyzer);
    // True when a value of this holder's type reads neither bytes nor records.
    static bool ReadsNothing(const TypeHoldingThing& type);
};

}  // namespace VTL_123
