/*
 * Walks a .NET binary-formatter stream record by record and collects the byte ranges of class
 * names that contain "Qv.". Read sets up the cursor and limits, then calls ParseRecord until the
 * end record. ParseRecord picks a reader by the record's code byte, and class and array readers
 * fetch their values through TypeHelper, with nested records one depth further in. The readers
 * share the cursor at_, the count of pending nulls, the table of object ids and the first error.
 * Failure travels back as false through each level.
 */
#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"

#include <algorithm>
#include <limits>

#include "legacy_transfer/BinaryArray.h"
#include "legacy_transfer/ClassInfo.h"
#include "legacy_transfer/ObjectString.h"
#include "legacy_transfer/RecordTypeEnumeration.h"
#include "legacy_transfer/TypeHelper.h"
#include "serialization/DecimalText.h"

namespace VTL_123 {
namespace {

constexpr const char* kEndOfStream = "Unable to read beyond the end of the stream.";
constexpr const char* kNotImplemented = "The method or operation is not implemented.";
constexpr const char* kUnknownRecord =
    "Parsing appears to have failed dramatically. Unknown record type, we must be lost in the bytestream!";

using Kind = StreamAnalysisError::Kind;

}  // namespace

// Starts at the reader's current position, not at the start of its data. The walk uses its own
// cursor, and the reader is moved to where that cursor stopped on success and failure alike. An
// empty result means failure, with the cause in error_; an empty list means that no name matched.
std::optional<std::vector<CutRelatedInformation>> BinarySerializationStreamAnalyzer::Read(
    serialization::BinaryReader& inputStream) {
    GlobalStream = &inputStream;
    reader = &inputStream;
    data_ = inputStream.Data().data();
    size_ = inputStream.Size();
    at_ = inputStream.Position();
    endRecordReached = false;
    // No stream can hold more objects than a quarter of its bytes.
    SerialObjectsFound.Reset(Remaining() / 4 + 64);
    LibrariesFound.clear();
    metadata_.clear();
    error_.reset();
    depth_ = 0;
    membersLeft_ = kMaxMembers;
    // Every value read of a conforming stream takes at least one byte, or stands in a null
    // run that is consumed at once; this leaves ample room for those and refuses streams
    // that would make the walk cost far more than their length.
    stepsLeft_ = 4 * static_cast<std::uint64_t>(Remaining()) + 1024;
    while (!endRecordReached) {
        if (PendingNullCounter > 0) {
            // Each top-level read would only take one pending null; take them all.
            PendingNullCounter = 0;
            continue;
        }
        std::optional<std::int32_t> ignored;
        if (!ParseRecord(nullptr, ignored)) {
            inputStream.Seek(at_);
            return std::nullopt;
        }
    }
    inputStream.Seek(at_);
    return GlobalCutInfoList;
}

// Keeps the first error, since that one has the position where the walk went wrong, and later
// calls leave it alone. It returns false each time, so a caller can fail and return in one
// statement.
bool BinarySerializationStreamAnalyzer::Fail(Kind kind, std::string_view message) {
    if (!error_) {
        error_ = StreamAnalysisError{kind, std::string(message), Position()};
    }
    return false;
}

// Builds messages around a number: "library id ", 7 and " appears twice" give "library id 7
// appears twice".
bool BinarySerializationStreamAnalyzer::FailNumber(std::string_view before, std::int32_t number,
                                                   std::string_view after) {
    return Fail(Kind::Format,
                std::string(before) + serialization::DecimalText::Of(number) + std::string(after));
}

bool BinarySerializationStreamAnalyzer::FailSteps() {
    return Fail(Kind::Format, "the stream takes far more reads than its length allows");
}

bool BinarySerializationStreamAnalyzer::FailEndOfStream() {
    return Fail(Kind::EndOfStream, kEndOfStream);
}

// Copies the text, for names that are kept in records. ReadStringView instead yields a view into
// the stream's bytes, which is valid only while those bytes are.
bool BinarySerializationStreamAnalyzer::ReadString(std::string& out) {
    std::string_view view;
    if (!ReadStringView(view)) {
        return false;
    }
    out.assign(view);
    return true;
}

// Decodes the length prefix with a temporary reader, so at_ stays on the prefix if it is bad. The
// prefix holds seven bits per byte, lowest first: 0x85 0x01 means 5 + 128, a string of 133 bytes.
bool BinarySerializationStreamAnalyzer::ReadStringViewSlow(std::string_view& out) {
    serialization::BinaryReader rest({data_, size_}, at_);
    auto length = rest.Read7BitEncodedInt();
    if (!length) {
        // A prefix whose bytes all ask for more, up to the end, is cut off; any other is invalid.
        bool cutOff = Remaining() < 5;
        for (std::size_t i = at_; cutOff && i < size_; ++i) {
            cutOff = (data_[i] & 0x80) != 0;
        }
        return cutOff ? Fail(Kind::EndOfStream, kEndOfStream)
                      : Fail(Kind::Format, "invalid string length prefix");
    }
    at_ = rest.Position();
    // Tested before the view is made, so the view never reaches past the data. The unsigned cast
    // would also turn a negative length into a huge one, which fails here too.
    if (static_cast<std::size_t>(*length) > Remaining()) {
        at_ = size_;
        return Fail(Kind::EndOfStream, kEndOfStream);
    }
    out = std::string_view(reinterpret_cast<const char*>(data_) + at_, static_cast<std::size_t>(*length));
    at_ += out.size();
    return true;
}

// Moves the cursor to the end before failing, so that the error is reported at the end of the
// stream.
bool BinarySerializationStreamAnalyzer::FailSkip() {
    at_ = size_;
    return Fail(Kind::EndOfStream, kEndOfStream);
}

// Reads a class name and notes its range if it matches. The range starts at the length prefix: a
// matching name of 10 bytes whose prefix is at 100 is noted as 100 to 111. Member and library
// names go through ReadString and are not collected.
bool BinarySerializationStreamAnalyzer::ReadCollectedName(std::string& out) {
    const std::int64_t from = Position();
    if (!ReadString(out)) {
        return false;
    }
    if (out.find("Qv.") != std::string::npos) {
        GlobalCutInfoList.push_back(CutRelatedInformation{from, Position(), out});
    }
    return true;
}

// Reads one record, or uses up one pending null without reading a byte. The result is the id of
// the object read or referred to, and stays empty for nulls, libraries, the header and the end
// record, so true with an empty result is not an error.
bool BinarySerializationStreamAnalyzer::ParseRecord(SerialObject* parent,
                                                    std::optional<std::int32_t>& result) {
    result.reset();
    lastRecordWasLibrary_ = false;
    // Comes before the pending-null branch, so calls that consume no bytes are counted as well.
    if (!Step()) {
        return false;
    }
    if (PendingNullCounter != 0) {
        --PendingNullCounter;
        return true;
    }
    std::uint8_t code = 0;
    if (!ReadByte(code)) {
        return false;
    }
    // Bounds the recursion, and so the call stack. Inside the body depth_ runs from 1 to
    // kMaxDepth, which is also the range of indexes used for arrays_.
    if (depth_ >= kMaxDepth) {
        return Fail(Kind::Format, "records nested too deeply");
    }
    ++depth_;
    const bool ok = ParseRecordBody(code, parent, result);
    // Restored on failure as well, so depth_ always matches the number of open records.
    --depth_;
    lastRecordWasLibrary_ = ok && code == static_cast<std::uint8_t>(RecordTypeEnumeration::BinaryLibrary);
    return ok;
}

// Reads an object's values from the plan in its metadata, which must be set. Reads lists just the
// members that have something to read, in stream order, and read.member points back into Members.
// Objects of one class share this plan, so its entries must stay in step with Members.
bool BinarySerializationStreamAnalyzer::ReadClassValues(ClassInfo& record) {
    ClassMetadata& metadata = *record.Metadata;
    for (const ClassMetadata::MemberRead& read : metadata.Reads) {
        if (!TypeHelper::GetTypeValue(read.read, &record, metadata.Members[read.member], *this)) {
            return false;
        }
    }
    return true;
}

// Reads the elements in order, whatever the rank, because the stream holds them as one flat run of
// Slots() values.
bool BinarySerializationStreamAnalyzer::ReadArrayValues(BinaryArray& record) {
    const ValueRead read = TypeHelper::HowToRead(record);
    if (read.kind == ValueRead::Kind::Nothing) {
        return true;
    }
    const bool readsRecords = read.kind == ValueRead::Kind::Record;
    // Array elements have no member of their own, so one scratch member serves them all.
    MemberInfo scratch;
    const std::int64_t slots = record.Slots();
    for (std::int64_t slot = 0; slot < slots;) {
        // For 10 slots filled by a null run of 10, the first slot reads the run record and leaves
        // 9 pending, and this step takes those 9 at once. Nulls beyond the array's end stay
        // pending for the next reads. Primitive elements are not records, so they must not use up
        // pending nulls.
        if (readsRecords && PendingNullCounter > 0) {
            // The slots a null run stands for read nothing; take them together.
            const std::int64_t taken = std::min<std::int64_t>(PendingNullCounter, slots - slot);
            PendingNullCounter -= static_cast<std::int32_t>(taken);
            slot += taken;
            continue;
        }
        if (!TypeHelper::GetTypeValue(read, &record, scratch, *this)) {
            return false;
        }
        ++slot;
    }
    return true;
}

// Inline, as Register below: every record of a stream passes through both.
[[gnu::always_inline]] inline bool BinarySerializationStreamAnalyzer::ParseRecordBody(
    std::uint8_t code, SerialObject* parent, std::optional<std::int32_t>& result) {
    // There is no default case: a code byte that matches no record type drops out of the switch to
    // the failure at the end.
    switch (static_cast<RecordTypeEnumeration>(code)) {
        case RecordTypeEnumeration::SerializedStreamHeader:
            return Skip(16);
        case RecordTypeEnumeration::ClassWithID:
            return ReadClassWithId(parent, result);
        case RecordTypeEnumeration::SystemClassWithMembers:
        case RecordTypeEnumeration::ClassWithMembers:
        case RecordTypeEnumeration::SystemClassWithMembersAndTypes:
        case RecordTypeEnumeration::ClassWithMembersAndTypes:
            return ReadClassRecord(code, parent, result);
        case RecordTypeEnumeration::BinaryObjectString: {
            // The code byte has already been read, so one is taken off to make recordLength cover
            // the whole record.
            const std::int64_t start = Position() - 1;
            ObjectString record;
            if (!ReadInt32(record.ObjectID) || !ReadStringView(record.String)) {
                return false;
            }
            return Register(record, SerialObjectMap::NotAClass(), start, parent, result);
        }
        case RecordTypeEnumeration::BinaryArray:
        case RecordTypeEnumeration::ArraySinglePrimitive:
        case RecordTypeEnumeration::ArraySingleObject:
        case RecordTypeEnumeration::ArraySingleString:
            return ReadArrayRecord(code, parent, result);
        case RecordTypeEnumeration::MemberPrimitiveTyped:
        case RecordTypeEnumeration::MethodCall:
        case RecordTypeEnumeration::MethodReturn:
            return Fail(Kind::NotImplemented, kNotImplemented);
        // Only the id is passed on. It is not looked up, since a reference may name an object that
        // comes later in the stream.
        case RecordTypeEnumeration::MemberReference: {
            std::int32_t id = 0;
            if (!ReadInt32(id)) {
                return false;
            }
            result = id;
            return true;
        }
        case RecordTypeEnumeration::ObjectNull:
            return true;
        case RecordTypeEnumeration::MessageEnd:
            endRecordReached = true;
            return true;
        case RecordTypeEnumeration::BinaryLibrary: {
            BinaryLibrary library;
            if (!ReadInt32(library.LibraryID) || !ReadString(library.Name)) {
                return false;
            }
            // Copied out first, because the library is moved into the map and the message below
            // still needs its id.
            const std::int32_t id = library.LibraryID;
            if (!LibrariesFound.emplace(id, std::move(library)).second) {
                return FailNumber("library id ", id, " appears twice");
            }
            return true;
        }
        case RecordTypeEnumeration::ObjectNullMultiple256: {
            std::uint8_t count = 0;
            if (!ReadByte(count)) {
                return false;
            }
            if (count < 1) {
                return Fail(Kind::Format, "null run of 0");
            }
            // The record itself fills the slot being read, so one null fewer stays pending: a run
            // of 5 leaves 4. A run of 0 is refused above, as it would make the count negative.
            PendingNullCounter = count - 1;
            return true;
        }
        case RecordTypeEnumeration::ObjectNullMultiple: {
            std::int32_t count = 0;
            if (!ReadInt32(count)) {
                return false;
            }
            if (count < 1) {
                // The wider form has a signed count, so negative runs are refused here as well as
                // zero.
                return FailNumber("null run of ", count, "");
            }
            PendingNullCounter = count - 1;
            return true;
        }
    }
    return Fail(Kind::UnknownRecordType, kUnknownRecord);
}

// Inline: most objects of a long save are written as ClassWithID records.
[[gnu::always_inline]] inline bool BinarySerializationStreamAnalyzer::ReadClassWithId(
    SerialObject* parent, std::optional<std::int32_t>& result) {
    const std::int64_t start = Position() - 1;
    ClassInfo record;
    std::int32_t metadataId = 0;
    if (!ReadInt32(record.ObjectID) || !ReadInt32(metadataId)) {
        return false;
    }
    // The id must belong to a record already registered. That may itself be a ClassWithID, because
    // each one is registered with the metadata it borrowed.
    ClassMetadata* metadata = SerialObjectsFound.Find(metadataId);
    if (!metadata) {
        return FailNumber("ClassWithID names unknown metadata id ", metadataId, "");
    }
    // Strings and arrays are registered with this marker, so their ids still take part in the
    // duplicate check but cannot supply a class layout.
    if (metadata == SerialObjectMap::NotAClass()) {
        return FailNumber("ClassWithID metadata id ", metadataId, " is not a class record");
    }
    record.Metadata = metadata;
    record.LibraryID = metadata->LibraryID;
    record.ReferencedObject = metadataId;
    if (!ReadClassValues(record)) {
        return false;
    }
    return Register(record, metadata, start, parent, result);
}

// Reads the record forms that define a class: id, name, member names, then types and library where
// the form has them, then the values. The reads must keep that order, as the stream has no field
// markers.
bool BinarySerializationStreamAnalyzer::ReadClassRecord(std::uint8_t code, SerialObject* parent,
                                                        std::optional<std::int32_t>& result) {
    const std::int64_t start = Position() - 1;
    const auto type = static_cast<RecordTypeEnumeration>(code);
    ClassInfo classRecord;
    ClassInfo* record = &classRecord;
    // The id table keeps pointers to these entries for later ClassWithID records, so an entry must
    // stay at its address for the whole walk.
    record->Metadata = &metadata_.emplace_back();
    std::int32_t count = 0;
    if (!ReadInt32(record->ObjectID) || !ReadCollectedName(record->Metadata->Name) || !ReadInt32(count)) {
        return false;
    }
    // Every member name takes at least its length byte.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining()) {
        return count < 0 ? Fail(Kind::Format, "negative member count")
                         : Fail(Kind::EndOfStream, kEndOfStream);
    }
    // This allowance is shared by all class records of one walk, and it is checked before the
    // subtraction so that the unsigned count cannot wrap. Both count checks come before the
    // resize, so a false count cannot cause a huge allocation.
    if (static_cast<std::size_t>(count) > membersLeft_) {
        return Fail(Kind::Format, "the class records hold more members than a save can");
    }
    membersLeft_ -= static_cast<std::size_t>(count);
    auto& members = record->Metadata->Members;
    members.resize(static_cast<std::size_t>(count));
    for (auto& member : members) {
        if (!ReadString(member.Name)) {
            return false;
        }
    }
    const bool typed = type == RecordTypeEnumeration::SystemClassWithMembersAndTypes ||
                       type == RecordTypeEnumeration::ClassWithMembersAndTypes;
    if (typed) {
        for (auto& member : members) {
            std::uint8_t binaryType = 0;
            if (!ReadByte(binaryType)) {
                return false;
            }
            member.BinaryType = static_cast<BinaryTypeEnumeration>(binaryType);
        }
        // A second loop is needed because the stream holds the type bytes of all members first and
        // their additional details afterwards. The read plan is built here once, so later objects
        // of the class need not work it out again.
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!TypeHelper::GetTypeAdditionalInfo(members[i], *this)) {
                return false;
            }
            const ValueRead read = TypeHelper::HowToRead(members[i]);
            if (read.kind != ValueRead::Kind::Nothing) {
                record->Metadata->Reads.push_back({read, static_cast<std::uint32_t>(i)});
            }
        }
    }
    // The library id stands between the types and the values, so it has to be read before
    // ReadClassValues.
    if (type == RecordTypeEnumeration::ClassWithMembers ||
        type == RecordTypeEnumeration::ClassWithMembersAndTypes) {
        std::int32_t library = 0;
        if (!ReadInt32(library)) {
            return false;
        }
        record->LibraryID = library;
        record->Metadata->LibraryID = library;
    }
    if (typed && !ReadClassValues(*record)) {
        return false;
    }
    return Register(*record, record->Metadata, start, parent, result);
}

// Reads the general array form and the three single-dimension forms into one kind of record, so
// that checks, element reads and registration are shared.
bool BinarySerializationStreamAnalyzer::ReadArrayRecord(std::uint8_t code, SerialObject* parent,
                                                        std::optional<std::int32_t>& result) {
    const std::int64_t start = Position() - 1;
    const auto type = static_cast<RecordTypeEnumeration>(code);
    // The record of this depth: an array's elements are read one depth further in.
    if (arrays_.size() <= depth_) {
        // Grows straight to full size on first use. Outer arrays hold pointers into this list
        // while their elements are read, and a later growth would leave those pointers dangling.
        arrays_.resize(kMaxDepth + 1);
    }
    BinaryArray* record = &arrays_[depth_];
    record->Clear();
    if (!ReadInt32(record->ObjectID)) {
        return false;
    }
    if (type == RecordTypeEnumeration::BinaryArray) {
        std::uint8_t arrayType = 0;
        if (!ReadByte(arrayType) || !ReadInt32(record->Rank)) {
            return false;
        }
        record->ArrayType = static_cast<BinaryArrayTypeEnumeration>(arrayType);
        if (record->Rank < 0) {
            return Fail(Kind::Format, "negative array rank");
        }
        const bool offsets = arrayType >= 3 && arrayType <= 5;
        // Checked in 64 bits before the lists are sized. Rank 3 needs 12 bytes for its lengths, or
        // 24 when each dimension also has a lower bound.
        if (static_cast<std::uint64_t>(record->Rank) * (offsets ? 8 : 4) > Remaining()) {
            at_ = size_;
            return Fail(Kind::EndOfStream, kEndOfStream);
        }
        record->Lengths.resize(static_cast<std::size_t>(record->Rank));
        for (auto& length : record->Lengths) {
            if (!ReadInt32(length)) {
                return false;
            }
        }
        if (offsets) {
            record->LowerBounds.resize(static_cast<std::size_t>(record->Rank));
            for (auto& bound : record->LowerBounds) {
                if (!ReadInt32(bound)) {
                    return false;
                }
            }
        }
        std::uint8_t binaryType = 0;
        if (!ReadByte(binaryType)) {
            return false;
        }
        record->BinaryType = static_cast<BinaryTypeEnumeration>(binaryType);
        if (!TypeHelper::GetTypeAdditionalInfo(*record, *this)) {
            return false;
        }
    } else {
        std::int32_t length = 0;
        if (!ReadInt32(length)) {
            return false;
        }
        record->ArrayType = BinaryArrayTypeEnumeration::Single;
        record->Rank = 1;
        record->Lengths.push_back(length);
        if (type == RecordTypeEnumeration::ArraySinglePrimitive) {
            std::uint8_t primitive = 0;
            if (!ReadByte(primitive)) {
                return false;
            }
            record->BinaryType = BinaryTypeEnumeration::Primitive;
            record->PrimitiveType = primitive;
        } else {
            record->BinaryType = type == RecordTypeEnumeration::ArraySingleObject
                                     ? BinaryTypeEnumeration::Object
                                     : BinaryTypeEnumeration::String;
        }
    }
    // Must precede the size check, because Slots returns 0 for a negative length and would let it
    // pass as an empty array.
    for (auto length : record->Lengths) {
        if (length < 0) {
            return Fail(Kind::Format, "negative array length");
        }
    }
    // Each length can be acceptable while the product is not: 70000 by 70000 gives 4900000000
    // elements and is refused. Slots saturates above this limit, so the comparison holds for
    // larger claims too.
    if (record->Slots() > std::numeric_limits<std::int32_t>::max()) {
        return Fail(Kind::Format, "array holds too many elements");
    }
    if (!ReadArrayValues(*record)) {
        return false;
    }
    return Register(*record, SerialObjectMap::NotAClass(), start, parent, result);
}

// Completes a record once its contents are read, which is why it comes last: the length is
// measured from start to the current position. A string record with 5 bytes of text has length 11,
// from 1 code byte, 4 id bytes, 1 prefix byte and the text.
[[gnu::always_inline]] inline bool BinarySerializationStreamAnalyzer::Register(
    SerialObject& record, ClassMetadata* metadata, std::int64_t start, SerialObject* parent,
    std::optional<std::int32_t>& result) {
    record.recordLength = Position() - start;
    if (parent) {
        // The parent reads its own id before its values, so the id is already set here. Top-level
        // records keep an empty parent.
        record.ParentObjectID = parent->ObjectID;
    }
    // Stores the id and the metadata pointer, not the record, which is a local or is reused for
    // the next array. An id that is already present fails the walk.
    if (!SerialObjectsFound.Emplace(record.ObjectID, metadata)) {
        return FailNumber("object id ", record.ObjectID, " appears twice");
    }
    result = record.ObjectID;
    return true;
}

}  // namespace VTL_123
