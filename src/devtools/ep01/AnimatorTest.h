#pragma once

#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rigidbody2D.h"

namespace VTL_Episode01 {

// Walks a character body with the raw movement axes at each physics step and drives its animator's
// speed parameters; moving while an idle state plays sends the animator back to idle.
class AnimatorTest : public engine::Component {
public:
    engine::Ref<engine::Animator> MyAnimator;
    engine::Ref<engine::Rigidbody2D> MyRigidbody;
    float Speed = 1.0f;
    // Full-path hashes of the idle states.
    std::vector<std::int32_t> IdleStateNames;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool IsIdle(std::int32_t stateHash) const;

    std::int32_t _speedY = 0;
    std::int32_t _speedX = 0;
    std::int32_t _isThereSpeed = 0;
    std::int32_t _backToIdle = 0;
};

}  // namespace VTL_Episode01
