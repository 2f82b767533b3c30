#include "legacy_transfer/TypeHelper.h"

#include <cstring>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/TypeHoldingThing.h"
#include "legacy_transfer/ValueHoldingThing.h"

namespace VTL_123 {
namespace {

// Bytes a fixed-size primitive takes; 0 for those read otherwise or not at all.
std::size_t FixedSize(std::uint8_t primitive) {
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

bool ReadsBytes(std::uint8_t primitive) {
    const auto type = static_cast<PrimitiveTypeEnumeration>(primitive);
    return FixedSize(primitive) > 0 || type == PrimitiveTypeEnumeration::Char ||
           type == PrimitiveTypeEnumeration::Decimal || type == PrimitiveTypeEnumeration::String;
}

bool ReadPrimitive(std::uint8_t primitive, ValueHoldingThing& value,
                   BinarySerializationStreamAnalyzer& analyzer) {
    const auto type = static_cast<PrimitiveTypeEnumeration>(primitive);
    if (type == PrimitiveTypeEnumeration::Decimal || type == PrimitiveTypeEnumeration::String) {
        std::string text;
        if (!analyzer.ReadString(text)) {
            return false;
        }
        value.Value = std::move(text);
        return true;
    }
    if (type == PrimitiveTypeEnumeration::Char) {
        // One UTF-8 character of one to three bytes, as the runtime's reader takes it.
        std::uint8_t lead = 0;
        if (!analyzer.ReadByte(lead)) {
            return false;
        }
        if (lead >= 0xF0) {
            return analyzer.Fail(StreamAnalysisError::Kind::Format, "a character does not fit one char");
        }
        const std::size_t more = lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (!analyzer.Skip(more)) {
            return false;
        }
        value.Value = static_cast<std::int64_t>(lead);
        return true;
    }
    const std::size_t size = FixedSize(primitive);
    if (size == 0) {
        return true;
    }
    auto bytes = analyzer.reader->ReadBytes(size);
    if (!bytes) {
        analyzer.Skip(analyzer.reader->Remaining() + 1);
        return false;
    }
    // Each width is loaded on its own, so the value goes straight to its field.
    const std::uint8_t* data = bytes->data();
    switch (size) {
        case 1:
            value.Value = type == PrimitiveTypeEnumeration::Boolean
                              ? ValueHoldingThing::PrimitiveValue(data[0] != 0)
                              : ValueHoldingThing::PrimitiveValue(std::uint64_t{data[0]});
            return true;
        case 2: {
            std::uint16_t raw;
            std::memcpy(&raw, data, 2);
            value.Value = std::uint64_t{raw};
            return true;
        }
        case 4: {
            if (type == PrimitiveTypeEnumeration::Single) {
                float f;
                std::memcpy(&f, data, 4);
                value.Value = static_cast<double>(f);
                return true;
            }
            std::uint32_t raw;
            std::memcpy(&raw, data, 4);
            value.Value = std::uint64_t{raw};
            return true;
        }
        default: {
            if (type == PrimitiveTypeEnumeration::Double) {
                double d;
                std::memcpy(&d, data, 8);
                value.Value = d;
                return true;
            }
            std::uint64_t raw;
            std::memcpy(&raw, data, 8);
            value.Value = raw;
            return true;
        }
    }
}

}  // namespace

bool TypeHelper::GetTypeAdditionalInfo(TypeHoldingThing& holder,
                                       BinarySerializationStreamAnalyzer& analyzer) {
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
            if (!analyzer.ReadCollectedName(info.TypeName) || !analyzer.ReadInt32(library)) {
                return false;
            }
            info.LibraryID = library;
            holder.TypeInfo = std::move(info);
            return true;
        }
        default:
            return true;
    }
}

bool TypeHelper::ReadsNothing(const TypeHoldingThing& type) {
    if (!type.BinaryType) {
        return true;
    }
    if (*type.BinaryType == BinaryTypeEnumeration::Primitive) {
        return !type.PrimitiveType || !ReadsBytes(*type.PrimitiveType);
    }
    return *type.BinaryType > BinaryTypeEnumeration::PrimitiveArray;
}

bool TypeHelper::GetTypeValue(TypeHoldingThing& type, ValueHoldingThing& value,
                              BinarySerializationStreamAnalyzer& analyzer) {
    if (!analyzer.Step()) {
        return false;
    }
    if (!type.BinaryType || *type.BinaryType > BinaryTypeEnumeration::PrimitiveArray) {
        return true;
    }
    if (*type.BinaryType == BinaryTypeEnumeration::Primitive) {
        return !type.PrimitiveType || ReadPrimitive(*type.PrimitiveType, value, analyzer);
    }
    // A library record may stand in front of the value's record; it is not the value.
    do {
        if (!analyzer.ParseRecord(type.RelevantObject(), value.ValueRefID)) {
            return false;
        }
    } while (analyzer.LastRecordWasLibrary());
    return true;
}

}  // namespace VTL_123
