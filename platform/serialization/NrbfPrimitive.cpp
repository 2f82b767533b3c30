/*
 * Splits the raw DateTime word into ticks and kind, both 0 when no uint64 is held, and checks
 * which primitive type codes are acceptable.
 */
#include "serialization/NrbfPrimitive.h"

namespace serialization {

std::int64_t NrbfPrimitive::DateTimeTicks() const {
    const auto raw = As<std::uint64_t>().value_or(0);
    return static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull);
}

int NrbfPrimitive::DateTimeKind() const {
    const auto raw = As<std::uint64_t>().value_or(0);
    return static_cast<int>(raw >> 62);
}

bool NrbfPrimitive::IsValidType(std::uint8_t code) {
    return code >= 1 && code <= 18 && code != 4;
}

}  // namespace serialization
