#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "serialization/NrbfEnums.h"

namespace serialization {

// One primitive value with its type code. Char is kept as its UTF-8 bytes and Decimal as
// its text, as the stream holds them; DateTime is the raw 64-bit form (ticks and kind) and
// TimeSpan its ticks, so every value writes back to the same bytes.
class NrbfPrimitive {
public:
    using Storage =
        std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                     std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string>;

    NrbfPrimitive() = default;

    static NrbfPrimitive Boolean(bool value) { return {NrbfPrimitiveType::Boolean, value}; }
    static NrbfPrimitive Byte(std::uint8_t value) { return {NrbfPrimitiveType::Byte, value}; }
    static NrbfPrimitive SByte(std::int8_t value) { return {NrbfPrimitiveType::SByte, value}; }
    static NrbfPrimitive Char(std::string utf8) { return {NrbfPrimitiveType::Char, std::move(utf8)}; }
    static NrbfPrimitive Decimal(std::string text) { return {NrbfPrimitiveType::Decimal, std::move(text)}; }
    static NrbfPrimitive Int16(std::int16_t value) { return {NrbfPrimitiveType::Int16, value}; }
    static NrbfPrimitive UInt16(std::uint16_t value) { return {NrbfPrimitiveType::UInt16, value}; }
    static NrbfPrimitive Int32(std::int32_t value) { return {NrbfPrimitiveType::Int32, value}; }
    static NrbfPrimitive UInt32(std::uint32_t value) { return {NrbfPrimitiveType::UInt32, value}; }
    static NrbfPrimitive Int64(std::int64_t value) { return {NrbfPrimitiveType::Int64, value}; }
    static NrbfPrimitive UInt64(std::uint64_t value) { return {NrbfPrimitiveType::UInt64, value}; }
    static NrbfPrimitive Single(float value) { return {NrbfPrimitiveType::Single, value}; }
    static NrbfPrimitive Double(double value) { return {NrbfPrimitiveType::Double, value}; }
    static NrbfPrimitive TimeSpan(std::int64_t ticks) { return {NrbfPrimitiveType::TimeSpan, ticks}; }
    static NrbfPrimitive DateTime(std::uint64_t raw) { return {NrbfPrimitiveType::DateTime, raw}; }
    static NrbfPrimitive String(std::string utf8) { return {NrbfPrimitiveType::String, std::move(utf8)}; }
    static NrbfPrimitive Null() { return {NrbfPrimitiveType::Null, std::monostate{}}; }

    NrbfPrimitiveType Type() const { return type_; }
    const Storage& Value() const { return value_; }

    // The value when it is held as exactly T; nothing otherwise (no conversions).
    template <typename T>
    std::optional<T> As() const {
        if (const T* v = std::get_if<T>(&value_)) {
            return *v;
        }
        return std::nullopt;
    }

    // DateTime: the tick count (low 62 bits) and the kind (top 2 bits: 0 unspecified, 1 UTC, 2 local).
    std::int64_t DateTimeTicks() const;
    int DateTimeKind() const;

    // True for the type codes a stream may carry for a primitive value.
    static bool IsValidType(std::uint8_t code);

    bool operator==(const NrbfPrimitive&) const = default;

private:
    NrbfPrimitive(NrbfPrimitiveType type, Storage value) : type_(type), value_(std::move(value)) {}

    NrbfPrimitiveType type_ = NrbfPrimitiveType::Null;
    Storage value_;
};

}  // namespace serialization
