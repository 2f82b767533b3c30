/*
 * Appends values to one growing buffer in the layout BinaryReader expects. The fixed-width methods
 * all go through WriteLittleEndian, where the parameter type alone decides how many bytes are
 * written; strings combine a 7-bit length with raw bytes.
 */
#include "serialization/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace serialization {

// Copies the value's bytes unchanged, so floats keep their exact bit pattern. The template is
// defined here, so its instantiations belong in this file.
template <typename T>
void BinaryWriter::WriteLittleEndian(T value) {
    static_assert(std::endian::native == std::endian::little, "the stream layout is little-endian");
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
}

void BinaryWriter::WriteSByte(std::int8_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteInt16(std::int16_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteUInt16(std::uint16_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteUInt64(std::uint64_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteSingle(float value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(value);
}

// No length is written; the reader has to know the count.
void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteBytes(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits: 300 writes 0xAC, then 2 remains and ends the loop.
        // Zero still writes one byte.
        bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    Write7BitEncodedInt(static_cast<std::uint32_t>(utf8.size()));
    WriteBytes(utf8);
}

}  // namespace serialization
