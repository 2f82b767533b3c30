#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "legacy_transfer/BinaryArray.h"
#include "legacy_transfer/BinaryLibrary.h"
#include "legacy_transfer/ClassInfo.h"
#include "legacy_transfer/ClassMetadata.h"
#include "legacy_transfer/CutRelatedInformation.h"
#include "legacy_transfer/ObjectString.h"
#include "legacy_transfer/SerialObject.h"
#include "legacy_transfer/SerialObjectMap.h"
#include "legacy_transfer/StreamAnalysisError.h"
#include "serialization/BinaryReader.h"

namespace VTL_123 {

// Walks one MS-NRBF stream record by record and lists, in stream order, the byte range of
// every class name and member class type name containing "Qv.", so that those names can
// be rewritten into an episode's namespace. It builds no objects and checks only what it
// needs to keep its place. Hostile input ends in an error,
// never a hang: nesting is limited, null runs below 1 are refused, and work is bounded by the stream's
// length.
class BinarySerializationStreamAnalyzer {
public:
    static constexpr std::size_t kMaxDepth = 64;
    // Members of all class records together: metadata is kept per class, not per object, so
    // this is far above any real save and keeps a crafted one from filling memory.
    static constexpr std::size_t kMaxMembers = std::size_t{1} << 20;

    BinarySerializationStreamAnalyzer() = default;

    // Reads records from the stream's current position until MessageEnd and returns the cut
    // list; nothing when the read failed (Error() says why, the stream stays where it failed).
    std::optional<std::vector<CutRelatedInformation>> Read(serialization::BinaryReader& inputStream);
    // The list that Read filled.
    const std::vector<CutRelatedInformation>& Analyze() const { return GlobalCutInfoList; }
    const std::optional<StreamAnalysisError>& Error() const { return error_; }

    // Reads one record; `result` is the object id the record stands for. False on failure.
    bool ParseRecord(SerialObject* parent, std::optional<std::int32_t>& result);
    // The values of a class record, one per member that reads any, and of an array record (their
    // ReadValueInfo): here, beside the record reads that they nest, since every object of a save takes one.
    bool ReadClassValues(ClassInfo& record);
    bool ReadArrayValues(BinaryArray& record);

    // Reads used by the record classes; each fails the analysis with the right error.
    // The reads made for every record are inline, on the analyser's own cursor over the stream's bytes:
    // a long save makes millions of them.
    bool ReadByte(std::uint8_t& out) {
        if (at_ >= size_) {
            return FailEndOfStream();
        }
        out = data_[at_++];
        return true;
    }
    bool ReadInt32(std::int32_t& out) {
        if (size_ - at_ < sizeof out) {
            return FailEndOfStream();
        }
        std::memcpy(&out, data_ + at_, sizeof out);
        at_ += sizeof out;
        return true;
    }
    bool ReadString(std::string& out);
    // The string's bytes in place, without a copy.
    bool ReadStringView(std::string_view& out) {
        // Nearly every string of a save is shorter than 128 bytes: a one-byte length prefix.
        if (at_ < size_ && data_[at_] < 0x80 && data_[at_] < size_ - at_) {
            const std::size_t length = data_[at_];
            out = std::string_view(reinterpret_cast<const char*>(data_) + at_ + 1, length);
            at_ += 1 + length;
            return true;
        }
        return ReadStringViewSlow(out);
    }
    bool Skip(std::size_t count) {
        if (count > size_ - at_) {
            return FailSkip();
        }
        at_ += count;
        return true;
    }
    std::size_t Remaining() const { return size_ - at_; }
    // Reads a name and collects its range when it contains "Qv.".
    bool ReadCollectedName(std::string& out);
    // Out of the way of the reads: only a failed analysis comes here.
    [[gnu::cold]] bool Fail(StreamAnalysisError::Kind kind, std::string_view message);
    // Counts one read step against the stream's budget.
    bool Step() {
        if (stepsLeft_ == 0) {
            return FailSteps();
        }
        --stepsLeft_;
        return true;
    }
    bool LastRecordWasLibrary() const { return lastRecordWasLibrary_; }
    std::int64_t Position() const { return static_cast<std::int64_t>(at_); }

    std::vector<CutRelatedInformation> GlobalCutInfoList;
    SerialObjectMap SerialObjectsFound;
    std::unordered_map<std::int32_t, BinaryLibrary> LibrariesFound;
    serialization::BinaryReader* reader = nullptr;
    serialization::BinaryReader* GlobalStream = nullptr;
    bool endRecordReached = false;
    std::int32_t PendingNullCounter = 0;

private:
    [[gnu::cold]] bool FailSteps();
    [[gnu::cold]] bool FailEndOfStream();
    [[gnu::cold]] bool FailSkip();
    // A format error with a number in it: before, the number, after.
    [[gnu::cold]] bool FailNumber(std::string_view before, std::int32_t number, std::string_view after);
    bool ReadStringViewSlow(std::string_view& out);
    bool ParseRecordBody(std::uint8_t code, SerialObject* parent, std::optional<std::int32_t>& result);
    bool ReadClassWithId(SerialObject* parent, std::optional<std::int32_t>& result);
    bool ReadClassRecord(std::uint8_t code, SerialObject* parent, std::optional<std::int32_t>& result);
    bool ReadArrayRecord(std::uint8_t code, SerialObject* parent, std::optional<std::int32_t>& result);
    bool Register(SerialObject& record, ClassMetadata* metadata, std::int64_t start, SerialObject* parent,
                  std::optional<std::int32_t>& result);

    // The metadata of the class records met; every other record lives only while it is read.
    std::deque<ClassMetadata> metadata_;
    // One array record for each depth of nesting, read in place again and again, so that an array's lists
    // cost no allocation once the first arrays have made room.
    std::vector<BinaryArray> arrays_;
    std::optional<StreamAnalysisError> error_;
    // The stream's bytes and the place in them while Read runs; `reader` is moved there when it ends.
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t at_ = 0;
    std::size_t depth_ = 0;
    std::uint64_t stepsLeft_ = 0;
    std::size_t membersLeft_ = 0;
    bool lastRecordWasLibrary_ = false;
};

}  // namespace VTL_123
