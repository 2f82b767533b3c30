#pragma once

#include <memory>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace VTL_Episode02 {

// Holds its object's animator still for Delay seconds after creation, so copies of one animation do
// not move in step.
class VTLAnimatorDelayer : public engine::Component {
public:
    float Delay = 1.0f;
    engine::Ref<engine::Animator> myAnimator;
    std::shared_ptr<engine::AnimatorController> myAnimatorController;
    float DelayCounter = 0.0f;

    static void RegisterType();

protected:
    void Awake() override;

private:
    engine::Routine Hold();
};

}  // namespace VTL_Episode02
