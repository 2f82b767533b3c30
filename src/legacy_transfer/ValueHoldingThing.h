#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace VTL_123 {

// Whatever receives one value: the primitive read, or the id a nested record stands for.
class ValueHoldingThing {
public:
    using PrimitiveValue =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string>;

    virtual ~ValueHoldingThing() = default;

    PrimitiveValue Value;
    std::optional<std::int32_t> ValueRefID;
};

}  // namespace VTL_123
