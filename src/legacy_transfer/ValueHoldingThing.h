#pragma once

#include <cstdint>
#include <optional>

namespace VTL_123 {

// Whatever receives one value. The analyser keeps only the id a nested record stands for: the primitive
// values it reads serve nobody, and keeping them would cost every value read.
class ValueHoldingThing {
public:
    virtual ~ValueHoldingThing() = default;

    std::optional<std::int32_t> ValueRefID;
};

}  // namespace VTL_123
