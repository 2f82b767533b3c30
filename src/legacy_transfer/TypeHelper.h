#pragma once

#include <string_view>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/TypeHoldingThing.h"
#include "legacy_transfer/ValueHoldingThing.h"
#include "legacy_transfer/ValueRead.h"

namespace VTL_123 {

class SerialObject;

// The two reads the analyser shares between members and arrays.
class TypeHelper {
public:
    // Reads the additional type information that follows a binary type.
    static bool GetTypeAdditionalInfo(TypeHoldingThing& holder, BinarySerializationStreamAnalyzer& analyzer);
    // How the holder's values are read.
    static ValueRead HowToRead(const TypeHoldingThing& type);
    // Reads one value of a type, as HowToRead gave `read` for it; a nested record is read with `owner`, the
    // record whose value it is, as parent, and its id kept in `value`. Inline: a long save reads millions.
    static bool GetTypeValue(const ValueRead& read, SerialObject* owner, ValueHoldingThing& value,
                             BinarySerializationStreamAnalyzer& analyzer) {
        if (!analyzer.Step()) {
            return false;
        }
        switch (read.kind) {
            case ValueRead::Kind::Nothing:
                return true;
            case ValueRead::Kind::Bytes:
                return analyzer.Skip(read.bytes);
            case ValueRead::Kind::Char:
                return ReadChar(analyzer);
            case ValueRead::Kind::Text: {
                std::string_view text;
                return analyzer.ReadStringView(text);
            }
            case ValueRead::Kind::Record:
                break;
        }
        // A library record may stand in front of the value's record; it is not the value.
        do {
            if (!analyzer.ParseRecord(owner, value.ValueRefID)) {
                return false;
            }
        } while (analyzer.LastRecordWasLibrary());
        return true;
    }

private:
    static bool ReadChar(BinarySerializationStreamAnalyzer& analyzer);
};

}  // namespace VTL_123
