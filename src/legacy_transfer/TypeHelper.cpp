/*
 * Turns the type codes of members and array elements into a plan for reading their values.
 * GetTypeAdditionalInfo first takes from the stream what follows a binary type and stores it in
 * the holder; HowToRead then needs only the holder and touches no stream. GetTypeValue acts on
 * that plan for each value and comes to ReadChar for characters, whose size shows only in their
 * first byte.
 */
#include "legacy_transfer/TypeHelper.h"

#include "legacy_transfer/TypeHoldingThing.h"

namespace VTL_123 {
namespace {

// Bytes a fixed-size primitive takes; 0 for those read otherwise or not at all.
std::uint8_t FixedSize(std::uint8_t primitive) {
    switch (static_cast<PrimitiveTypeEnumeration>(primitive)) {
        case PrimitiveTypeEnumeration::Boolean:
        case PrimitiveTypeEnumeration::Byte:
        case PrimitiveTypeEnumeration::SByte:
            return 1;
        case PrimitiveTypeEnumeration::Int16:
        case PrimitiveTypeEnumeration::UInt16:
            return 2;
        case PrimitiveTypeEnumeration::Int32:
        case PrimitiveTypeEnumeration::UInt32:
        case PrimitiveTypeEnumeration::Single:
            return 4;
        case PrimitiveTypeEnumeration::Int64:
        case PrimitiveTypeEnumeration::UInt64:
        case PrimitiveTypeEnumeration::Double:
        case PrimitiveTypeEnumeration::TimeSpan:
        case PrimitiveTypeEnumeration::DateTime:
            return 8;
        default:
            return 0;
    }
}

ValueRead HowToReadPrimitive(std::uint8_t primitive) {
    switch (static_cast<PrimitiveTypeEnumeration>(primitive)) {
        // A decimal is stored as length-prefixed text, so it is read just like a string.
        case PrimitiveTypeEnumeration::Decimal:
        case PrimitiveTypeEnumeration::String:
            return {ValueRead::Kind::Text};
        case PrimitiveTypeEnumeration::Char:
            return {ValueRead::Kind::Char};
        default: {
            // Size 0 means no fixed-size read, which ends in a default ValueRead.
            const std::uint8_t size = FixedSize(primitive);
            return size > 0 ? ValueRead{ValueRead::Kind::Bytes, size} : ValueRead{};
        }
    }
}

}  // namespace

bool TypeHelper::GetTypeAdditionalInfo(TypeHoldingThing& holder,
                                       BinarySerializationStreamAnalyzer& analyzer) {
    // Without a binary type nothing follows in the stream, so no byte is taken.
    if (!holder.BinaryType) {
        return true;
    }
    switch (*holder.BinaryType) {
        case BinaryTypeEnumeration::Primitive:
        case BinaryTypeEnumeration::PrimitiveArray: {
            std::uint8_t primitive = 0;
            if (!analyzer.ReadByte(primitive)) {
                return false;
            }
            // Kept as the raw byte; it is matched against the enumeration only when HowToRead is
            // asked.
            holder.PrimitiveType = primitive;
            return true;
        }
        case BinaryTypeEnumeration::SystemClass: {
            ClassTypeInfo info;
            if (!analyzer.ReadCollectedName(info.TypeName)) {
                return false;
            }
            holder.TypeInfo = std::move(info);
            return true;
        }
        case BinaryTypeEnumeration::Class: {
            ClassTypeInfo info;
            std::int32_t library = 0;
            // The name comes before the library id in the stream, so the order of these reads
            // matters. The holder gets its type info only once both have succeeded.
            if (!analyzer.ReadCollectedName(info.TypeName) || !analyzer.ReadInt32(library)) {
                return false;
            }
            info.LibraryID = library;
            holder.TypeInfo = std::move(info);
            return true;
        }
        // The other binary types carry no additional information, so the stream stays where it is.
        default:
            return true;
    }
}

ValueRead TypeHelper::HowToRead(const TypeHoldingThing& type) {
    // The comparison relies on PrimitiveArray being the highest binary type value; anything above
    // it gets a default ValueRead.
    if (!type.BinaryType || *type.BinaryType > BinaryTypeEnumeration::PrimitiveArray) {
        return {};
    }
    if (*type.BinaryType == BinaryTypeEnumeration::Primitive) {
        return type.PrimitiveType ? HowToReadPrimitive(*type.PrimitiveType) : ValueRead{};
    }
    // Strings, objects, classes and arrays all arrive as nested records, whatever their declared
    // type.
    return {ValueRead::Kind::Record};
}

bool TypeHelper::ReadChar(BinarySerializationStreamAnalyzer& analyzer) {
    // One UTF-8 character of one to three bytes, as the runtime's reader takes it.
    std::uint8_t lead = 0;
    if (!analyzer.ReadByte(lead)) {
        return false;
    }
    // A lead byte from 0xF0 up starts a four-byte sequence, which needs two UTF-16 units.
    if (lead >= 0xF0) {
        return analyzer.Fail(StreamAnalysisError::Kind::Format, "a character does not fit one char");
    }
    // Skips the bytes after the lead without looking at them: 0xE2 skips two, 0xC3 one and 0x41
    // none. Skip fails if the stream ends first.
    return analyzer.Skip(lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0);
}

}  // namespace VTL_123
