/*
 * Decodes a binary serialization stream into a graph of records in one forward pass, by recursive
 * descent. Read hands the bytes to a Parser, whose top-level loop reads whole records; members and
 * elements that hold records of their own lead back into the same object reader. Along the way the
 * parser collects object ids, class layouts, library names and references, which later records are
 * resolved against. Its helpers return false once an error is noted, and callers pass that
 * straight up, so the first error ends the read and no partial graph is returned. Counts are
 * checked before storage is sized from them.
 */
#include "serialization/NrbfReader.h"

#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "serialization/BinaryReader.h"
#include "serialization/DecimalText.h"

namespace serialization {
namespace {

constexpr const char* kTruncated = "stream ends inside a record";
// A .NET array can have at most 32 dimensions.
constexpr std::int32_t kMaxRank = 32;

// Bytes a primitive of this type takes at least; the variable-length ones take one or more.
std::size_t MinimumSize(NrbfPrimitiveType type) {
    // The result is used to reject an array whose claimed length can't fit in the bytes left, so
    // it may be too low for a type but must not be too high, or valid arrays would be refused.
    switch (type) {
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        // Exact for Boolean, Byte and SByte. Char has at least one UTF-8 byte, and Decimal and
        // String have at least a length byte even when their text is empty.
        default:
            return 1;
    }
}

// Holds the state of a single read. Run moves the graph out at the end, so a Parser serves for one
// call only.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options)
        : reader_(bytes), options_(options), valuesLeft_(options.maxValues) {}

    base::Result<NrbfRead> Run() {
        if (!ReadStream()) {
            return base::Error(error_ + " at offset " + DecimalText::Of(errorOffset_));
        }
        // Records were appended directly to the graph's list while reading, so its index is
        // rebuilt here, once the list is complete and before the graph is moved out.
        graph_.Reindex();
        return NrbfRead{std::move(graph_), reader_.Position()};
    }

private:
    bool Fail(std::string message) {
        // The first message wins: a later call leaves both the text and the offset alone. The
        // offset is the reader's position when the failure is noticed, which can lie after the
        // field that caused it.
        if (error_.empty()) {
            error_ = std::move(message);
            errorOffset_ = reader_.Position();
        }
        return false;
    }

    // Turns a missing value from the reader into the truncation error. On failure `out` keeps its
    // old content, so callers must not use it after false.
    template <typename T>
    bool Get(std::optional<T> value, T& out) {
        if (!value) {
            return Fail(kTruncated);
        }
        out = std::move(*value);
        return true;
    }

    bool GetString(std::string& out) {
        auto text = reader_.ReadString();
        if (!text) {
            return Fail("string cut off or with an invalid length");
        }
        out = std::move(*text);
        return true;
    }

    // Counts values against the limit before anything is sized for them.
    bool TakeValues(std::size_t count) {
        // Compared before subtracting, because the counter is unsigned and would wrap to a huge
        // allowance. With 10 left, a request for 10 passes and leaves 0, while 11 fails and takes
        // nothing.
        if (count > valuesLeft_) {
            return Fail("stream holds more than " +
                        DecimalText::Of(static_cast<std::int64_t>(options_.maxValues)) + " values");
        }
        valuesLeft_ -= count;
        return true;
    }

    bool GetCount(std::int32_t& out, const char* what) {
        if (!Get(reader_.ReadInt32(), out)) {
            return false;
        }
        // Callers cast the count to size_t, where -1 would become an enormous number, so negatives
        // must stop here. Zero is accepted.
        if (out < 0) {
            return Fail(std::string("negative ") + what);
        }
        return true;
    }

    // Reads the header, then records until MessageEnd. Running out of bytes before MessageEnd is
    // an error, even right after a complete record.
    bool ReadStream() {
        std::uint8_t type = 0;
        if (!Get(reader_.ReadByte(), type)) {
            return false;
        }
        if (type != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            return Fail("stream does not start with a header record");
        }
        auto& header = graph_.Header();
        if (!Get(reader_.ReadInt32(), header.rootId) || !Get(reader_.ReadInt32(), header.headerId) ||
            !Get(reader_.ReadInt32(), header.majorVersion) ||
            !Get(reader_.ReadInt32(), header.minorVersion)) {
            return false;
        }
        // Library records seen since the last object. They are attached to the next object record,
        // which keeps their place in the stream.
        std::vector<NrbfLibrary> libraries;
        while (true) {
            if (!Get(reader_.ReadByte(), type)) {
                return false;
            }
            const auto record = static_cast<NrbfRecordType>(type);
            if (record == NrbfRecordType::BinaryLibrary) {
                if (!ReadLibrary(libraries)) {
                    return false;
                }
                continue;
            }
            if (record == NrbfRecordType::MessageEnd) {
                // Libraries with no object after them have no value to hang on, so the graph keeps
                // them itself.
                graph_.TrailingLibraries() = std::move(libraries);
                break;
            }
            if (!IsObjectRecord(record)) {
                return UnexpectedRecord(type, "at the top level");
            }
            std::unique_ptr<NrbfObject> object;
            if (!ReadObject(record, 0, object)) {
                return false;
            }
            auto value = NrbfValue::Object(std::move(object));
            value.Libraries() = std::move(libraries);
            // A moved-from vector has no guaranteed content, so it is emptied explicitly before
            // collecting the libraries of the next record.
            libraries.clear();
            graph_.Records().push_back(std::move(value));
        }
        // Checked only now because a reference may come before the object it names: a member can
        // refer to id 7 while record 7 follows later. An error found here carries the offset after
        // MessageEnd, not that of the reference.
        for (auto id : references_) {
            if (ids_.count(id) == 0) {
                return Fail("reference to unknown object id " + DecimalText::Of(id));
            }
        }
        return true;
    }

    // Accepts the record types that define an object with an id of its own. The top-level loop and
    // ReadValueRecord both use it to decide whether ReadObject may be called.
    static bool IsObjectRecord(NrbfRecordType record) {
        switch (record) {
            case NrbfRecordType::ClassWithID:
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    bool UnexpectedRecord(std::uint8_t type, const char* where) {
        // Tested first, since these two codes lie above ArraySingleString and would otherwise be
        // reported as unknown by the next check.
        if (type == static_cast<std::uint8_t>(NrbfRecordType::MethodCall) ||
            type == static_cast<std::uint8_t>(NrbfRecordType::MethodReturn)) {
            return Fail("method call and return records are not supported");
        }
        if (type > static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString)) {
            return Fail("unknown record type " + DecimalText::Of(type));
        }
        return Fail("record type " + DecimalText::Of(type) + " not allowed " + where);
    }

    // Adds the library to two places: `libraries` keeps the record for the value that follows, and
    // libraryNames_ keeps the name for lookups during the rest of the read.
    bool ReadLibrary(std::vector<NrbfLibrary>& libraries) {
        NrbfLibrary library;
        if (!Get(reader_.ReadInt32(), library.id) || !GetString(library.name)) {
            return false;
        }
        // The name is copied here because the library itself is moved into the list below. Library
        // ids are tracked apart from object ids, so the same number may occur once in each.
        if (!libraryNames_.emplace(library.id, library.name).second) {
            return Fail("library id " + DecimalText::Of(library.id) + " appears twice");
        }
        libraries.push_back(std::move(library));
        return true;
    }

    bool RegisterId(std::int32_t id) {
        // One set covers classes, strings and arrays at every depth, so an id is unique in the
        // whole stream and a reference can mean only one object.
        if (!ids_.insert(id).second) {
            return Fail("object id " + DecimalText::Of(id) + " appears twice");
        }
        return true;
    }

    bool ReadPrimitiveType(NrbfPrimitiveType& out, bool allowString) {
        std::uint8_t code = 0;
        if (!Get(reader_.ReadByte(), code)) {
            return false;
        }
        // Null is refused for every caller, and String unless the caller allows it. The check
        // comes before the cast, so `out` receives only codes that passed it.
        const bool valid = NrbfPrimitive::IsValidType(code) &&
                           code != static_cast<std::uint8_t>(NrbfPrimitiveType::Null) &&
                           (allowString || code != static_cast<std::uint8_t>(NrbfPrimitiveType::String));
        if (!valid) {
            return Fail("invalid primitive type " + DecimalText::Of(code));
        }
        out = static_cast<NrbfPrimitiveType>(code);
        return true;
    }

    // Reads the bare bytes of one value whose type is already known, either from a declared member
    // or element type or from a type code just read.
    bool ReadPrimitive(NrbfPrimitiveType type, NrbfPrimitive& out) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: {
                std::uint8_t v = 0;
                if (!Get(reader_.ReadByte(), v)) {
                    return false;
                }
                // Any other byte would be flattened by the conversion to bool: a 2 would be kept
                // as true and its own value lost.
                if (v > 1) {
                    return Fail("boolean value " + DecimalText::Of(v) + " is neither 0 nor 1");
                }
                out = NrbfPrimitive::Boolean(v != 0);
                return true;
            }
            case NrbfPrimitiveType::Byte:
                return Assign(reader_.ReadByte(), out, &NrbfPrimitive::Byte);
            case NrbfPrimitiveType::SByte:
                return Assign(reader_.ReadSByte(), out, &NrbfPrimitive::SByte);
            case NrbfPrimitiveType::Char: {
                auto c = reader_.ReadChar();
                if (!c) {
                    // The reader gives nothing in two cases, and being at the end is what
                    // separates a cut-off stream from malformed bytes.
                    return Fail(reader_.AtEnd() ? kTruncated : "invalid UTF-8 character");
                }
                out = NrbfPrimitive::Char(std::move(*c));
                return true;
            }
            case NrbfPrimitiveType::Decimal: {
                std::string text;
                if (!GetString(text)) {
                    return false;
                }
                out = NrbfPrimitive::Decimal(std::move(text));
                return true;
            }
            case NrbfPrimitiveType::String: {
                std::string text;
                if (!GetString(text)) {
                    return false;
                }
                out = NrbfPrimitive::String(std::move(text));
                return true;
            }
            case NrbfPrimitiveType::Double:
                return Assign(reader_.ReadDouble(), out, &NrbfPrimitive::Double);
            case NrbfPrimitiveType::Int16:
                return Assign(reader_.ReadInt16(), out, &NrbfPrimitive::Int16);
            case NrbfPrimitiveType::Int32:
                return Assign(reader_.ReadInt32(), out, &NrbfPrimitive::Int32);
            case NrbfPrimitiveType::Int64:
                return Assign(reader_.ReadInt64(), out, &NrbfPrimitive::Int64);
            case NrbfPrimitiveType::Single:
                return Assign(reader_.ReadSingle(), out, &NrbfPrimitive::Single);
            // Same eight bytes as Int64. Only the factory differs, and it sets the type code that
            // tells the two apart later; DateTime and UInt64 are paired the same way.
            case NrbfPrimitiveType::TimeSpan:
                return Assign(reader_.ReadInt64(), out, &NrbfPrimitive::TimeSpan);
            case NrbfPrimitiveType::DateTime:
                return Assign(reader_.ReadUInt64(), out, &NrbfPrimitive::DateTime);
            case NrbfPrimitiveType::UInt16:
                return Assign(reader_.ReadUInt16(), out, &NrbfPrimitive::UInt16);
            case NrbfPrimitiveType::UInt32:
                return Assign(reader_.ReadUInt32(), out, &NrbfPrimitive::UInt32);
            case NrbfPrimitiveType::UInt64:
                return Assign(reader_.ReadUInt64(), out, &NrbfPrimitive::UInt64);
            // Null has no bytes to read, so it leaves the switch and ends in the error below.
            case NrbfPrimitiveType::Null:
                break;
        }
        return Fail("invalid primitive type " + DecimalText::Of(static_cast<int>(type)));
    }

    // For the fixed-size types: `make` is the factory that wraps the value with its type code. T
    // is deduced from both arguments, so a reader call and a factory of different widths won't
    // compile together.
    template <typename T>
    bool Assign(std::optional<T> value, NrbfPrimitive& out, NrbfPrimitive (*make)(T)) {
        if (!value) {
            return Fail(kTruncated);
        }
        out = make(*value);
        return true;
    }

    // The additional information that follows a binary type: a primitive type, or a class
    // name (with a library id for classes of a named library).
    bool ReadAdditionalInfo(NrbfTypeInfo& info) {
        switch (info.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                return ReadPrimitiveType(info.primitiveType, false);
            case NrbfBinaryType::SystemClass:
                return GetString(info.className);
            case NrbfBinaryType::Class: {
                std::int32_t library = 0;
                if (!GetString(info.className) || !Get(reader_.ReadInt32(), library)) {
                    return false;
                }
                info.libraryId = library;
                // The library record must already have been read, because its name is copied into
                // the type info now. Unlike object references, library ids can't point forward.
                auto it = libraryNames_.find(library);
                if (it == libraryNames_.end()) {
                    return Fail("unknown library id " + DecimalText::Of(library));
                }
                info.libraryName = it->second;
                return true;
            }
            // The remaining binary types, such as String and Object, have nothing after their
            // code, so no bytes are consumed.
            default:
                return true;
        }
    }

    bool ReadBinaryType(NrbfBinaryType& out) {
        std::uint8_t code = 0;
        if (!Get(reader_.ReadByte(), code)) {
            return false;
        }
        // PrimitiveArray is the highest code and the codes start at 0, so one upper bound is
        // enough to make the cast below yield a declared value.
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            return Fail("invalid binary type " + DecimalText::Of(code));
        }
        out = static_cast<NrbfBinaryType>(code);
        return true;
    }

    bool ReadObject(NrbfRecordType record, std::size_t depth, std::unique_ptr<NrbfObject>& out) {
        // Top-level records have depth 0 and each nested object record adds one, so a limit of 64
        // admits depth 64 and refuses 65. Nested records are read by recursion, so this also
        // bounds the call stack.
        if (depth > options_.maxDepth) {
            return Fail("records nested too deeply");
        }
        switch (record) {
            case NrbfRecordType::ClassWithID:
                return ReadClassWithId(depth, out);
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                return ReadClass(record, depth, out);
            case NrbfRecordType::BinaryObjectString: {
                std::int32_t id = 0;
                std::string text;
                if (!Get(reader_.ReadInt32(), id) || !GetString(text) || !RegisterId(id)) {
                    return false;
                }
                out = NrbfObject::MakeString(id, std::move(text));
                return true;
            }
            case NrbfRecordType::BinaryArray:
                return ReadBinaryArray(depth, out);
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return ReadSingleArray(record, depth, out);
            default:
                return UnexpectedRecord(static_cast<std::uint8_t>(record), "here");
        }
    }

    // Reads an object that borrows the layout of an earlier class record, so the stream holds just
    // two ids before the member values.
    bool ReadClassWithId(std::size_t depth, std::unique_ptr<NrbfObject>& out) {
        std::int32_t id = 0;
        std::int32_t metadataId = 0;
        if (!Get(reader_.ReadInt32(), id) || !Get(reader_.ReadInt32(), metadataId)) {
            return false;
        }
        // No allow-list check is needed here: a layout enters this map only after ReadClass has
        // checked its class name, or as a copy of such an entry.
        auto it = layouts_.find(metadataId);
        if (it == layouts_.end()) {
            return Fail("ClassWithID names unknown metadata id " + DecimalText::Of(metadataId));
        }
        if (!RegisterId(id)) {
            return false;
        }
        auto layout = it->second;
        // The new id can serve as metadata too. If class 1 defines a layout and object 5 reuses
        // it, object 9 may name 5 and gets the same layout. It is added before the member values,
        // so records nested in them can already use it.
        layouts_.emplace(id, layout);
        out = NrbfObject::MakeClass(NrbfRecordType::ClassWithID, id, layout, metadataId);
        return ReadMemberValues(*out, depth);
    }

    // Follows the order of the fields in the stream: id, name, member count, member names, then
    // types and library id where the record form has them, then the member values.
    bool ReadClass(NrbfRecordType record, std::size_t depth, std::unique_ptr<NrbfObject>& out) {
        auto layout = std::make_shared<NrbfClassLayout>();
        std::int32_t id = 0;
        std::int32_t count = 0;
        if (!Get(reader_.ReadInt32(), id) || !GetString(layout->className) ||
            !GetCount(count, "member count")) {
            return false;
        }
        // Each member name takes at least its length byte.
        if (static_cast<std::size_t>(count) > reader_.Remaining()) {
            return Fail(kTruncated);
        }
        // This pays for the names only; ReadMemberValues pays for the values. A class with 3
        // members therefore uses 6 of the limit, and each later ClassWithID record that reuses it
        // uses 3.
        if (!TakeValues(static_cast<std::size_t>(count))) {
            return false;
        }
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            std::string name;
            if (!GetString(name)) {
                return false;
            }
            layout->memberNames.push_back(std::move(name));
        }
        layout->hasMemberTypes = record == NrbfRecordType::SystemClassWithMembersAndTypes ||
                                 record == NrbfRecordType::ClassWithMembersAndTypes;
        if (layout->hasMemberTypes) {
            // Each member has a one-byte binary type, so fewer bytes than members means the stream
            // is cut off. Checking first keeps the resize from acting on a false count.
            if (static_cast<std::size_t>(count) > reader_.Remaining()) {
                return Fail(kTruncated);
            }
            layout->memberTypes.resize(static_cast<std::size_t>(count));
            // Two passes, because the stream lists the binary types of all members first and only
            // then their additional information. Merging the loops would read type codes as names
            // or ids.
            for (auto& type : layout->memberTypes) {
                if (!ReadBinaryType(type.binaryType)) {
                    return false;
                }
            }
            for (auto& type : layout->memberTypes) {
                if (!ReadAdditionalInfo(type)) {
                    return false;
                }
            }
        }
        // The two system forms carry no library id. For them nothing is read here and the layout's
        // library fields stay as they were.
        if (record == NrbfRecordType::ClassWithMembers ||
            record == NrbfRecordType::ClassWithMembersAndTypes) {
            std::int32_t library = 0;
            if (!Get(reader_.ReadInt32(), library)) {
                return false;
            }
            auto it = libraryNames_.find(library);
            if (it == libraryNames_.end()) {
                return Fail("unknown library id " + DecimalText::Of(library));
            }
            layout->libraryId = library;
            layout->libraryName = it->second;
        }
        // Decided before the object is created, its layout is stored or a member value is read, so
        // a refused class ends the read at this point.
        if (!options_.allowList.IsAllowed(layout->className)) {
            return Fail("class not allowed: " + layout->className);
        }
        if (!RegisterId(id)) {
            return false;
        }
        // The layout is complete now and becomes const, since every object that reuses it shares
        // this one instance.
        std::shared_ptr<const NrbfClassLayout> shared = std::move(layout);
        layouts_.emplace(id, shared);
        // If a member value fails, `out` holds a partly filled object. That is harmless, because
        // callers return false at once and Run then gives the error instead of the graph.
        out = NrbfObject::MakeClass(record, id, std::move(shared));
        return ReadMemberValues(*out, depth);
    }

    // Appends one value for each member name, in order, so on success values and names share the
    // same index.
    bool ReadMemberValues(NrbfObject& object, std::size_t depth) {
        const auto& layout = object.Layout();
        auto& values = object.Values();
        if (!TakeValues(layout.memberNames.size())) {
            return false;
        }
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            // Forms without member types pass nullptr. Every value then has to begin with a record
            // code, and a primitive arrives as a MemberPrimitiveTyped record that names its own
            // type.
            const NrbfTypeInfo* type = layout.hasMemberTypes ? &layout.memberTypes[i] : nullptr;
            NrbfValue value;
            // The 0 makes null runs an error here: a run would cover several members with one
            // value and break the match between names and values.
            if (!ReadValue(type, depth, 0, value)) {
                return false;
            }
            values.push_back(std::move(value));
        }
        return true;
    }

    // One member or element value. `slotsLeft` is 0 outside arrays, where null runs are refused.
    bool ReadValue(const NrbfTypeInfo* type, std::size_t depth, std::int64_t slotsLeft, NrbfValue& out) {
        // A value declared as primitive has no record code in front of it, just its bytes, so it
        // must be handled before a byte is taken as a code.
        if (type && type->binaryType == NrbfBinaryType::Primitive) {
            NrbfPrimitive primitive;
            if (!ReadPrimitive(type->primitiveType, primitive)) {
                return false;
            }
            out = NrbfValue::Primitive(std::move(primitive));
            return true;
        }
        std::vector<NrbfLibrary> libraries;
        // Library records may stand before the real value. The loop gathers them and ends at the
        // first record of another type.
        while (true) {
            std::uint8_t code = 0;
            if (!Get(reader_.ReadByte(), code)) {
                return false;
            }
            const auto record = static_cast<NrbfRecordType>(code);
            if (record == NrbfRecordType::BinaryLibrary) {
                if (!ReadLibrary(libraries)) {
                    return false;
                }
                continue;
            }
            if (!ReadValueRecord(record, code, depth, slotsLeft, out)) {
                return false;
            }
            // Attached last, because ReadValueRecord assigns a whole new value to `out` and would
            // discard libraries set earlier.
            out.Libraries() = std::move(libraries);
            return true;
        }
    }

    // `record` and `code` are the same byte; the raw number is kept for the error message about a
    // record that can't be a value.
    bool ReadValueRecord(NrbfRecordType record, std::uint8_t code, std::size_t depth, std::int64_t slotsLeft,
                         NrbfValue& out) {
        switch (record) {
            case NrbfRecordType::MemberPrimitiveTyped: {
                NrbfPrimitiveType type{};
                NrbfPrimitive primitive;
                if (!ReadPrimitiveType(type, false) || !ReadPrimitive(type, primitive)) {
                    return false;
                }
                out = NrbfValue::PrimitiveTyped(std::move(primitive));
                return true;
            }
            case NrbfRecordType::MemberReference: {
                std::int32_t id = 0;
                if (!Get(reader_.ReadInt32(), id)) {
                    return false;
                }
                // Only noted here. ReadStream checks it against the known ids once all records are
                // in.
                references_.push_back(id);
                out = NrbfValue::Reference(id);
                return true;
            }
            case NrbfRecordType::ObjectNull:
                out = NrbfValue::Null();
                return true;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                std::int32_t count = 0;
                // The two forms differ only in the width of the count, one byte or four, and share
                // the checks below. The record type is passed on to the null run, so the form used
                // is not lost.
                if (record == NrbfRecordType::ObjectNullMultiple256) {
                    std::uint8_t small = 0;
                    if (!Get(reader_.ReadByte(), small)) {
                        return false;
                    }
                    count = small;
                } else if (!Get(reader_.ReadInt32(), count)) {
                    return false;
                }
                if (slotsLeft == 0) {
                    return Fail("null run outside an array");
                }
                // A run of zero or fewer would not move the array forward, and a negative one
                // would move its fill count back.
                if (count < 1) {
                    return Fail("null run of " + DecimalText::Of(count));
                }
                // In an array of 10 slots with 7 filled, slotsLeft is 3: a run of 3 completes the
                // array and a run of 4 is refused.
                if (count > slotsLeft) {
                    return Fail("null run of " + DecimalText::Of(count) + " runs past the end of its array");
                }
                out = NrbfValue::NullRun(count, record);
                return true;
            }
            default:
                break;
        }
        if (!IsObjectRecord(record)) {
            return UnexpectedRecord(code, "as a value");
        }
        std::unique_ptr<NrbfObject> object;
        // The one place where depth grows. Arrays and classes pass their own depth down unchanged,
        // so each level of nesting is counted once.
        if (!ReadObject(record, depth + 1, object)) {
            return false;
        }
        out = NrbfValue::Object(std::move(object));
        return true;
    }

    // Handles the general array form, with a shape, a rank, a length for each dimension, optional
    // lower bounds and an element type.
    bool ReadBinaryArray(std::size_t depth, std::unique_ptr<NrbfObject>& out) {
        std::int32_t id = 0;
        std::uint8_t shape = 0;
        std::int32_t rank = 0;
        if (!Get(reader_.ReadInt32(), id) || !Get(reader_.ReadByte(), shape) ||
            !Get(reader_.ReadInt32(), rank)) {
            return false;
        }
        if (shape > static_cast<std::uint8_t>(NrbfArrayType::RectangularOffset)) {
            return Fail("invalid array type " + DecimalText::Of(shape));
        }
        if (rank < 1 || rank > kMaxRank) {
            return Fail("invalid array rank " + DecimalText::Of(rank));
        }
        const auto arrayType = static_cast<NrbfArrayType>(shape);
        const bool offsets = arrayType == NrbfArrayType::SingleOffset ||
                             arrayType == NrbfArrayType::JaggedOffset ||
                             arrayType == NrbfArrayType::RectangularOffset;
        // Each dimension needs a 4-byte length, and 4 more for a lower bound in the offset shapes.
        // Rank 2 takes 8 bytes, or 16 with bounds, and these must be present before the vectors
        // are sized.
        if (static_cast<std::size_t>(rank) * (offsets ? 8 : 4) > reader_.Remaining()) {
            return Fail(kTruncated);
        }
        std::vector<std::int32_t> lengths(static_cast<std::size_t>(rank));
        std::int64_t slots = 1;
        for (auto& length : lengths) {
            if (!GetCount(length, "array length")) {
                return false;
            }
            slots *= length;
            // Tested after each factor, so the product can't overflow: both factors stay below
            // 2^31 and their product below 2^62. Lengths 3 and 4 give 12 slots, while 65536 by
            // 65536 gives 2^32 and fails.
            if (slots > std::numeric_limits<std::int32_t>::max()) {
                return Fail("array holds too many elements");
            }
        }
        // Stays empty for shapes without offsets, which tells them apart from arrays whose bounds
        // are all 0.
        std::vector<std::int32_t> lowerBounds;
        if (offsets) {
            lowerBounds.resize(static_cast<std::size_t>(rank));
            for (auto& bound : lowerBounds) {
                if (!Get(reader_.ReadInt32(), bound)) {
                    return false;
                }
            }
        }
        NrbfTypeInfo elementType;
        // The id is registered before the elements are read, so an object nested in this array
        // can't claim the same id.
        if (!ReadBinaryType(elementType.binaryType) || !ReadAdditionalInfo(elementType) || !RegisterId(id)) {
            return false;
        }
        out = NrbfObject::MakeArray(NrbfRecordType::BinaryArray, id, arrayType, std::move(lengths),
                                    std::move(lowerBounds), std::move(elementType));
        return ReadElements(*out, depth);
    }

    bool ReadSingleArray(NrbfRecordType record, std::size_t depth, std::unique_ptr<NrbfObject>& out) {
        std::int32_t id = 0;
        std::int32_t length = 0;
        if (!Get(reader_.ReadInt32(), id) || !GetCount(length, "array length")) {
            return false;
        }
        NrbfTypeInfo elementType;
        // Only the primitive form states its element type in the stream. For the other two the
        // record type itself implies string or object elements.
        if (record == NrbfRecordType::ArraySinglePrimitive) {
            elementType.binaryType = NrbfBinaryType::Primitive;
            if (!ReadPrimitiveType(elementType.primitiveType, false)) {
                return false;
            }
        } else {
            elementType.binaryType =
                record == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
        }
        if (!RegisterId(id)) {
            return false;
        }
        out = NrbfObject::MakeArray(record, id, NrbfArrayType::Single, {length}, {}, std::move(elementType));
        return ReadElements(*out, depth);
    }

    // Fills the array until its slots are covered. Primitive elements are packed without record
    // codes and read in bulk; others come as records of varying size. An array with no slots reads
    // nothing.
    bool ReadElements(NrbfObject& array, std::size_t depth) {
        const std::int64_t slots = array.SlotCount();
        const NrbfTypeInfo& type = array.ElementType();
        auto& elements = array.Elements();
        if (type.binaryType == NrbfBinaryType::Primitive) {
            // 1000 Int32 elements need 4000 bytes, so a stream with 3999 left fails before
            // anything is reserved. Slots stay below 2^31 and the size is at most 8, so the
            // product fits in 64 bits.
            if (static_cast<std::uint64_t>(slots) * MinimumSize(type.primitiveType) > reader_.Remaining()) {
                return Fail(kTruncated);
            }
            if (!TakeValues(static_cast<std::size_t>(slots))) {
                return false;
            }
            elements.reserve(static_cast<std::size_t>(slots));
            for (std::int64_t i = 0; i < slots; ++i) {
                NrbfPrimitive primitive;
                if (!ReadPrimitive(type.primitiveType, primitive)) {
                    return false;
                }
                elements.push_back(NrbfValue::Primitive(std::move(primitive)));
            }
            return true;
        }
        // Grown as records arrive, never sized from the claimed length: one null run may
        // stand for many slots, so the length alone says nothing about the bytes needed.
        std::int64_t filled = 0;
        while (filled < slots) {
            // Charged for each entry, not for each slot: a million slots covered by one null run
            // cost 1.
            if (!TakeValues(1)) {
                return false;
            }
            NrbfValue value;
            if (!ReadValue(&type, depth, slots - filled, value)) {
                return false;
            }
            // A null run advances by the number of slots it covers. Runs longer than the remaining
            // slots were refused in ReadValueRecord, so the loop ends exactly at `slots`.
            filled += value.SlotCount();
            elements.push_back(std::move(value));
        }
        return true;
    }

    BinaryReader reader_;
    // A reference, so the options must outlive the parser.
    const NrbfReadOptions& options_;
    NrbfGraph graph_;
    // Keyed by the id of the object that introduced or reused the layout, which is what a
    // ClassWithID record names as its metadata id.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
    std::unordered_map<std::int32_t, std::string> libraryNames_;
    std::unordered_set<std::int32_t> ids_;
    // Every referenced id in reading order, repeats included.
    std::vector<std::int32_t> references_;
    std::string error_;
    std::size_t errorOffset_ = 0;
    // What remains of maxValues for the whole stream, shared by all records at all depths and
    // never given back.
    std::size_t valuesLeft_;
};

}  // namespace

// The parser lives only for this expression, so nothing carries over from one read to the next and
// `options` stays valid throughout.
base::Result<NrbfRead> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options) {
    return Parser(bytes, options).Run();
}

}  // namespace serialization
