#pragma once

#include "framework_integration/ep01/AnchoredCharacter.h"

namespace Qv_Episode01 {

// Marks episode 1's character Dadiz: its instance and root point for the draw-order tie-break.
class DadizCharacter final : public AnchoredCharacter<DadizCharacter> {
public:
    DadizCharacter() : AnchoredCharacter({0.0f, 0.45f}) {}
};

}  // namespace Qv_Episode01
