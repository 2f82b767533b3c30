#pragma once

#include <memory>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Swaps one of three animator controllers onto the train's animator.
class VTLFlintTrainAnimatorController : public engine::Component {
public:
    engine::Ref<engine::Animator> MyAnimator;
    std::shared_ptr<engine::AnimatorController> Animatorcontroller1;
    std::shared_ptr<engine::AnimatorController> Animatorcontroller2;
    std::shared_ptr<engine::AnimatorController> Animatorcontroller3;

    static void RegisterType();

    // 1, 2 or 3 swaps in that controller; other values do nothing.
    void SwitchAnimatorConroller(int index);
    void SwitchAnimatorController(std::shared_ptr<engine::AnimatorController> controller);
};
