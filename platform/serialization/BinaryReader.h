#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

namespace serialization {

// Bounded little-endian reader over a byte span. Every read checks the bytes left and
// returns nothing when the data ends early, so a caller never reads past the end and
// never allocates for a claimed length the data cannot hold.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> data, std::size_t position = 0);

    std::size_t Position() const { return position_; }
    std::size_t Size() const { return data_.size(); }
    std::size_t Remaining() const { return data_.size() - position_; }
    bool AtEnd() const { return position_ >= data_.size(); }
    std::span<const std::uint8_t> Data() const { return data_; }

    // Moves to an absolute position; false (and no move) past the end.
    bool Seek(std::size_t position);
    bool Skip(std::size_t count) {
        if (count > Remaining()) {
            return false;
        }
        position_ += count;
        return true;
    }

    std::optional<std::uint8_t> ReadByte() { return ReadLittleEndian<std::uint8_t>(); }
    std::optional<bool> ReadBoolean();
    std::optional<std::int8_t> ReadSByte() { return ReadLittleEndian<std::int8_t>(); }
    std::optional<std::int16_t> ReadInt16() { return ReadLittleEndian<std::int16_t>(); }
    std::optional<std::uint16_t> ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
    std::optional<std::int32_t> ReadInt32() { return ReadLittleEndian<std::int32_t>(); }
    std::optional<std::uint32_t> ReadUInt32() { return ReadLittleEndian<std::uint32_t>(); }
    std::optional<std::int64_t> ReadInt64() { return ReadLittleEndian<std::int64_t>(); }
    std::optional<std::uint64_t> ReadUInt64() { return ReadLittleEndian<std::uint64_t>(); }
    std::optional<float> ReadSingle() { return ReadLittleEndian<float>(); }
    std::optional<double> ReadDouble() { return ReadLittleEndian<double>(); }
    std::optional<std::span<const std::uint8_t>> ReadBytes(std::size_t count) {
        if (count > Remaining()) {
            return std::nullopt;
        }
        const auto bytes = data_.subspan(position_, count);
        position_ += count;
        return bytes;
    }

    // Seven bits per byte, lowest group first, at most five bytes, result within int32, in
    // its shortest form.
    std::optional<std::int32_t> Read7BitEncodedInt() {
        // Nearly every length in a stream fits one byte.
        if (position_ < data_.size() && data_[position_] < 0x80) {
            return data_[position_++];
        }
        return Read7BitEncodedIntSlow();
    }
    // A 7-bit length prefix followed by that many UTF-8 bytes, kept as they are.
    std::optional<std::string> ReadString();
    // One UTF-8 encoded character (1 to 4 bytes), returned as its bytes.
    std::optional<std::string> ReadChar();

private:
    std::optional<std::int32_t> Read7BitEncodedIntSlow();

    // Inline: the stream analyser and the graph reader make millions of these reads.
    template <typename T>
    std::optional<T> ReadLittleEndian() {
        static_assert(std::endian::native == std::endian::little, "the stream layout is little-endian");
        if (Remaining() < sizeof(T)) {
            return std::nullopt;
        }
        T value;
        std::memcpy(&value, data_.data() + position_, sizeof(T));
        position_ += sizeof(T);
        return value;
    }

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace serialization
