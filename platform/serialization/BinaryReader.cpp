/*
 * Holds the reads whose size depends on the data: 7-bit integers, length-prefixed strings and
 * UTF-8 characters, plus positioning. They share one position that never passes the end, and a
 * failed read leaves it where it was, so a caller can report or retry from there.
 */
#include "serialization/BinaryReader.h"

namespace serialization {

// A start past the end is clamped to the end; otherwise the subtraction in Remaining would wrap to
// a huge count.
BinaryReader::BinaryReader(std::span<const std::uint8_t> data, std::size_t position)
    : data_(data), position_(position <= data.size() ? position : data.size()) {}

bool BinaryReader::Seek(std::size_t position) {
    // The end itself is a valid target; reads of a byte or more then return nothing.
    if (position > data_.size()) {
        return false;
    }
    position_ = position;
    return true;
}

std::optional<bool> BinaryReader::ReadBoolean() {
    auto b = ReadByte();
    if (!b) {
        return std::nullopt;
    }
    return *b != 0;
}

// Reached when the first byte has its high bit set or no data is left. For example, 0xAC 0x02
// gives 0x2C plus 2 << 7, which is 300.
std::optional<std::int32_t> BinaryReader::Read7BitEncodedIntSlow() {
    const std::size_t start = position_;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        auto b = ReadByte();
        if (!b) {
            position_ = start;
            return std::nullopt;
        }
        // The fifth byte carries only the top four bits of a 32-bit value.
        if (shift == 28 && (*b & 0xF0) != 0) {
            position_ = start;
            return std::nullopt;
        }
        result |= static_cast<std::uint32_t>(*b & 0x7F) << shift;
        if ((*b & 0x80) == 0) {
            // A final zero group after the first byte is an overlong form no writer makes;
            // refusing it keeps every accepted stream writable back to the same bytes.
            if (*b == 0 && shift > 0) {
                position_ = start;
                return std::nullopt;
            }
            // A fifth byte of 0x08 or more sets bit 31. Refusing it keeps the result non-negative,
            // which ReadString relies on when it casts the length to size_t.
            if (result > 0x7FFFFFFFu) {
                position_ = start;
                return std::nullopt;
            }
            return static_cast<std::int32_t>(result);
        }
    }
    position_ = start;
    return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
    const std::size_t start = position_;
    auto length = Read7BitEncodedInt();
    // The length is checked before the string is built, and failure rewinds over the prefix too.
    if (!length || static_cast<std::size_t>(*length) > Remaining()) {
        position_ = start;
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + position_),
                     static_cast<std::size_t>(*length));
    position_ += static_cast<std::size_t>(*length);
    return text;
}

std::optional<std::string> BinaryReader::ReadChar() {
    if (AtEnd()) {
        return std::nullopt;
    }
    const std::uint8_t lead = data_[position_];
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return std::nullopt;
    }
    if (length > Remaining()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((data_[position_ + i] & 0xC0) != 0x80) {
            return std::nullopt;
        }
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + position_), length);
    position_ += length;
    return text;
}

}  // namespace serialization
