#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace serialization {

// Little-endian writer into a growing byte buffer; the counterpart of BinaryReader.
class BinaryWriter {
public:
    BinaryWriter() = default;

    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteBoolean(bool value) { bytes_.push_back(value ? 1 : 0); }
    void WriteSByte(std::int8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteBytes(std::string_view bytes);

    // Seven bits per byte, lowest group first, high bit set on every byte but the last.
    void Write7BitEncodedInt(std::uint32_t value);
    // The UTF-8 byte count as a 7-bit encoded integer, then the bytes.
    void WriteString(std::string_view utf8);

    void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    template <typename T>
    void WriteLittleEndian(T value);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace serialization
