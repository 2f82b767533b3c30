/*
 * Serializes a graph by walking it depth first and appending each record to one byte buffer.
 * Control goes from the stream level to each top-level object, then to its member or element
 * values, which recurse when a record is nested in place. Steps that can fail return false and
 * leave a message behind; the false travels up to the entry point, which returns the error and not
 * the bytes written so far. Ids, record types and order are taken from the graph as they stand.
 */
#include "serialization/NrbfWriter.h"

#include "serialization/BinaryWriter.h"
#include "serialization/DecimalText.h"

namespace serialization {
namespace {

// Holds the state of one write. The graph is kept by reference and must outlive the emitter. The
// buffer and the error are not reset between runs, so each write needs a new instance.
class Emitter {
public:
    explicit Emitter(const NrbfGraph& graph) : graph_(graph) {}

    base::Result<std::vector<std::uint8_t>> Run() {
        if (!WriteStream()) {
            return base::Error(error_);
        }
        return out_.Take();
    }

private:
    // Returns false so that a caller can record a failure and pass it up in one statement. Only
    // the first message is kept.
    bool Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return false;
    }

    // The leading type byte tells a reader how to parse what follows. Inline primitives are
    // written without one.
    void Record(NrbfRecordType type) { out_.WriteByte(static_cast<std::uint8_t>(type)); }

    bool WriteStream() {
        const auto& header = graph_.Header();
        Record(NrbfRecordType::SerializedStreamHeader);
        out_.WriteInt32(header.rootId);
        out_.WriteInt32(header.headerId);
        out_.WriteInt32(header.majorVersion);
        out_.WriteInt32(header.minorVersion);
        for (const auto& record : graph_.Records()) {
            // Libraries go out ahead of the record they are kept with, so their ids are defined
            // before a class in it names them.
            WriteLibraries(record.Libraries());
            if (!record.GetObject()) {
                return Fail("top-level record without an object");
            }
            if (!WriteObject(*record.GetObject())) {
                return false;
            }
        }
        // These libraries have no following record to be kept with, and they must still come
        // before MessageEnd, which ends the stream.
        WriteLibraries(graph_.TrailingLibraries());
        Record(NrbfRecordType::MessageEnd);
        return true;
    }

    void WriteLibraries(const std::vector<NrbfLibrary>& libraries) {
        for (const auto& library : libraries) {
            Record(NrbfRecordType::BinaryLibrary);
            out_.WriteInt32(library.id);
            out_.WriteString(library.name);
        }
    }

    bool WritePrimitive(NrbfPrimitiveType type, const NrbfPrimitive& value) {
        // Tags are compared because the stored C++ type is not enough: Int64 and TimeSpan both
        // hold an int64, so std::get would accept one for the other. A reader decodes by the
        // declared type, so a mismatch has to stop the write.
        if (value.Type() != type) {
            return Fail("primitive of type " + DecimalText::Of(static_cast<int>(value.Type())) +
                        " where type " + DecimalText::Of(static_cast<int>(type)) + " is declared");
        }
        const auto& v = value.Value();
        switch (type) {
            case NrbfPrimitiveType::Boolean:
                out_.WriteBoolean(std::get<bool>(v));
                return true;
            case NrbfPrimitiveType::Byte:
                out_.WriteByte(std::get<std::uint8_t>(v));
                return true;
            case NrbfPrimitiveType::SByte:
                out_.WriteSByte(std::get<std::int8_t>(v));
                return true;
            case NrbfPrimitiveType::Char:
                // The format stores a Char as its bare UTF-8 bytes with no length prefix, hence
                // WriteBytes and not WriteString.
                out_.WriteBytes(std::get<std::string>(v));
                return true;
            // A Decimal travels as text in this format, so it shares the path of String.
            case NrbfPrimitiveType::Decimal:
            case NrbfPrimitiveType::String:
                out_.WriteString(std::get<std::string>(v));
                return true;
            case NrbfPrimitiveType::Double:
                out_.WriteDouble(std::get<double>(v));
                return true;
            case NrbfPrimitiveType::Int16:
                out_.WriteInt16(std::get<std::int16_t>(v));
                return true;
            case NrbfPrimitiveType::Int32:
                out_.WriteInt32(std::get<std::int32_t>(v));
                return true;
            case NrbfPrimitiveType::Int64:
            case NrbfPrimitiveType::TimeSpan:
                out_.WriteInt64(std::get<std::int64_t>(v));
                return true;
            case NrbfPrimitiveType::Single:
                out_.WriteSingle(std::get<float>(v));
                return true;
            case NrbfPrimitiveType::DateTime:
            case NrbfPrimitiveType::UInt64:
                out_.WriteUInt64(std::get<std::uint64_t>(v));
                return true;
            case NrbfPrimitiveType::UInt16:
                out_.WriteUInt16(std::get<std::uint16_t>(v));
                return true;
            case NrbfPrimitiveType::UInt32:
                out_.WriteUInt32(std::get<std::uint32_t>(v));
                return true;
            case NrbfPrimitiveType::Null:
                break;
        }
        return Fail("primitive of type Null cannot be written");
    }

    // Writes nothing for types such as String or Object, which their binary type byte describes in
    // full. A reader needs that byte to know what to expect here, so callers write it first.
    void WriteAdditionalInfo(const NrbfTypeInfo& info) {
        switch (info.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                out_.WriteByte(static_cast<std::uint8_t>(info.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                out_.WriteString(info.className);
                break;
            case NrbfBinaryType::Class:
                out_.WriteString(info.className);
                out_.WriteInt32(info.libraryId.value_or(0));
                break;
            default:
                break;
        }
    }

    bool WriteObject(const NrbfObject& object) {
        switch (object.GetKind()) {
            case NrbfObject::Kind::String:
                Record(NrbfRecordType::BinaryObjectString);
                out_.WriteInt32(object.ObjectId());
                out_.WriteString(object.Text());
                return true;
            case NrbfObject::Kind::Class:
                return WriteClass(object);
            case NrbfObject::Kind::Array:
                return WriteArray(object);
        }
        return Fail("unknown object kind");
    }

    bool WriteClass(const NrbfObject& object) {
        const auto record = object.RecordType();
        const auto& layout = object.Layout();
        Record(record);
        out_.WriteInt32(object.ObjectId());
        // ClassWithID borrows the names and types of another class record and stores only that
        // record's id. The object's own layout is still needed below to write its values.
        if (record == NrbfRecordType::ClassWithID) {
            out_.WriteInt32(object.MetadataId());
        } else {
            out_.WriteString(layout.className);
            out_.WriteInt32(static_cast<std::int32_t>(layout.memberNames.size()));
            for (const auto& name : layout.memberNames) {
                out_.WriteString(name);
            }
            const bool typed = record == NrbfRecordType::SystemClassWithMembersAndTypes ||
                               record == NrbfRecordType::ClassWithMembersAndTypes;
            if (typed) {
                // The stream holds one member count for both names and types, so unequal lists
                // would make a reader misplace every byte after them.
                if (layout.memberTypes.size() != layout.memberNames.size()) {
                    return Fail("class " + layout.className + " has " +
                                DecimalText::Of(layout.memberNames.size()) + " members but " +
                                DecimalText::Of(layout.memberTypes.size()) + " member types");
                }
                // Two passes are needed, because the format puts all binary type bytes before any
                // additional information. For members Int32, String and a library class, that is
                // three type bytes, then the primitive type byte, nothing for the string, then the
                // class name and library id.
                for (const auto& type : layout.memberTypes) {
                    out_.WriteByte(static_cast<std::uint8_t>(type.binaryType));
                }
                for (const auto& type : layout.memberTypes) {
                    WriteAdditionalInfo(type);
                }
            }
            // The library id closes the metadata, and only these two forms carry one; the system
            // class forms have no library.
            if (record == NrbfRecordType::ClassWithMembers ||
                record == NrbfRecordType::ClassWithMembersAndTypes) {
                out_.WriteInt32(layout.libraryId.value_or(0));
            }
        }
        // No value count is written: a reader takes as many values as the layout has members, so
        // the numbers must agree.
        if (object.Values().size() != layout.memberNames.size()) {
            return Fail("class " + layout.className + " has " + DecimalText::Of(layout.memberNames.size()) +
                        " members but " + DecimalText::Of(object.Values().size()) + " values");
        }
        for (std::size_t i = 0; i < object.Values().size(); ++i) {
            // Without member types the null pointer makes WriteValue demand a record for each
            // value: a PrimitiveTyped value passes, a plain Primitive fails.
            const NrbfTypeInfo* type = layout.hasMemberTypes ? &layout.memberTypes[i] : nullptr;
            if (!WriteValue(type, object.Values()[i])) {
                return false;
            }
        }
        return true;
    }

    bool WriteArray(const NrbfObject& array) {
        const auto record = array.RecordType();
        Record(record);
        out_.WriteInt32(array.ObjectId());
        // BinaryArray spells out its rank, lengths and element type. The other array records imply
        // one dimension, and their record type gives the element type, except that
        // ArraySinglePrimitive adds a primitive type byte.
        if (record == NrbfRecordType::BinaryArray) {
            out_.WriteByte(static_cast<std::uint8_t>(array.ArrayType()));
            out_.WriteInt32(static_cast<std::int32_t>(array.Lengths().size()));
            for (auto length : array.Lengths()) {
                out_.WriteInt32(length);
            }
            // Nothing is written when there are no bounds, so the array type byte above must agree
            // with whether bounds are present.
            for (auto bound : array.LowerBounds()) {
                out_.WriteInt32(bound);
            }
            out_.WriteByte(static_cast<std::uint8_t>(array.ElementType().binaryType));
            WriteAdditionalInfo(array.ElementType());
        } else {
            if (array.Lengths().size() != 1) {
                return Fail("single-dimension array record with rank " +
                            DecimalText::Of(array.Lengths().size()));
            }
            out_.WriteInt32(array.Lengths()[0]);
            if (record == NrbfRecordType::ArraySinglePrimitive) {
                out_.WriteByte(static_cast<std::uint8_t>(array.ElementType().primitiveType));
            }
        }
        // Counts slots, not elements, since a null run covers several. A reference, a null run of
        // 3 and a string are three elements but 1 + 3 + 1 = 5 slots. The 64-bit sum leaves room
        // for adding many 32-bit run lengths.
        std::int64_t slots = 0;
        for (const auto& element : array.Elements()) {
            if (!WriteValue(&array.ElementType(), element)) {
                return false;
            }
            slots += element.SlotCount();
        }
        if (slots != array.SlotCount()) {
            return Fail("array " + DecimalText::Of(array.ObjectId()) + " has " +
                        DecimalText::Of(array.SlotCount()) + " slots but " + DecimalText::Of(slots) +
                        " values");
        }
        return true;
    }

    bool WriteValue(const NrbfTypeInfo* type, const NrbfValue& value) {
        // A declared primitive is stored as bare bytes with no record byte, so a null, a reference
        // or even a PrimitiveTyped value cannot stand here.
        if (type && type->binaryType == NrbfBinaryType::Primitive) {
            if (value.GetKind() != NrbfValue::Kind::Primitive) {
                return Fail("a primitive member holds a record");
            }
            return WritePrimitive(type->primitiveType, value.GetPrimitive());
        }
        WriteLibraries(value.Libraries());
        switch (value.GetKind()) {
            case NrbfValue::Kind::Primitive:
                return Fail("a primitive value where a record is declared");
            case NrbfValue::Kind::PrimitiveTyped:
                Record(NrbfRecordType::MemberPrimitiveTyped);
                out_.WriteByte(static_cast<std::uint8_t>(value.GetPrimitive().Type()));
                // The value's own type is passed as the declared one, matching the type byte just
                // written.
                return WritePrimitive(value.GetPrimitive().Type(), value.GetPrimitive());
            case NrbfValue::Kind::Null:
                Record(value.NullRecord());
                // The run length follows as one byte or as an int32, depending on the record form.
                // A single ObjectNull has no length.
                if (value.NullRecord() == NrbfRecordType::ObjectNullMultiple256) {
                    out_.WriteByte(static_cast<std::uint8_t>(value.SlotCount()));
                } else if (value.NullRecord() == NrbfRecordType::ObjectNullMultiple) {
                    out_.WriteInt32(value.SlotCount());
                }
                return true;
            // Only the id is written and the target is not followed, so shared objects are not
            // repeated and cycles do not recurse.
            case NrbfValue::Kind::Reference:
                Record(NrbfRecordType::MemberReference);
                out_.WriteInt32(value.ReferenceId());
                return true;
            case NrbfValue::Kind::Object:
                return WriteObject(*value.GetObject());
        }
        return Fail("unknown value kind");
    }

    const NrbfGraph& graph_;
    BinaryWriter out_;
    std::string error_;
};

}  // namespace

base::Result<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfGraph& graph) {
    return Emitter(graph).Run();
}

}  // namespace serialization
