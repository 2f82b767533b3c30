#pragma once

#include "framework_integration/ep01/AnchoredCharacter.h"

namespace Qv_Episode01 {

// Marks episode 1's hint character Vuv: its instance and root point for the draw-order tie-break; its
// object also carries the framework character and sound that speak hint lines.
class VuvCharacter final : public AnchoredCharacter<VuvCharacter> {
public:
    VuvCharacter() : AnchoredCharacter({0.0f, 0.29f}) {}
};

}  // namespace Qv_Episode01
