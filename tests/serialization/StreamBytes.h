#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace serialization::testing {

// Spells out a stream field by field, independent of the writer under test.
class StreamBytes {
public:
    StreamBytes& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBytes& raw(std::initializer_list<std::uint8_t> v) {
        bytes_.insert(bytes_.end(), v);
        return *this;
    }
    StreamBytes& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        }
        return *this;
    }
    // Length prefix (one byte; the strings here are short) and the bytes.
    StreamBytes& str(std::string_view s) {
        bytes_.push_back(static_cast<std::uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    // SerializedStreamHeader: root id, header id -1, version 1.0.
    StreamBytes& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    StreamBytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).str(name); }
    StreamBytes& end() { return u8(11); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    operator const std::vector<std::uint8_t>&() const { return bytes_; }  // NOLINT

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace serialization::testing
