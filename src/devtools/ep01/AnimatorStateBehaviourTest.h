#pragma once

#include <cstdint>

#include "engine/StateMachineBehaviour.h"

namespace VTL_Episode01 {

// Picks a random idle variant whenever its state is entered, through the integer parameter Idle_Index.
class AnimatorStateBehaviourTest : public engine::StateMachineBehaviourOf<AnimatorStateBehaviourTest> {
public:
    std::int32_t IdleIndexInt = -1;
    std::int32_t MinIndex = 0;
    std::int32_t MaxIndex = 2;

    void OnEnable() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace VTL_Episode01
