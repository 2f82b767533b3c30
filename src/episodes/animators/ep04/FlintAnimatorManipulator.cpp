/*
 * Compares a running timer with a randomly drawn interval and plays the scratch animation when the
 * timer has passed it in the idle state. Each scratch resets the timer and draws the next
 * interval.
 */
#include "episodes/animators/ep04/FlintAnimatorManipulator.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace Qv_Episode04 {

void FlintAnimatorManipulator::RegisterType() {
    using M = FlintAnimatorManipulator;
    engine::TypeRegistry::Component<M>("Qv_Episode04.FlintAnimatorManipulator")
        .Field("BlinkIntervalMin", &M::BlinkIntervalMin)
        .Field("BlinkIntervalMax", &M::BlinkIntervalMax);
}

void FlintAnimatorManipulator::OnEnable() {
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    myAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    myPlayer = GetGameObject()->GetComponentInParent<FrameworkPlayer>();
    scratchDelta = engine::Random::Range(BlinkIntervalMin, BlinkIntervalMax);
}

bool FlintAnimatorManipulator::IsTimeToScratchAgain() {
    if (scratchTimer > scratchDelta) {
        scratchTimer = 0.0f;
        scratchDelta = engine::Random::Range(BlinkIntervalMin, BlinkIntervalMax);
        return true;
    }
    return false;
}

void FlintAnimatorManipulator::Update() {
    if (engine::Animator* animator = myAnimator.Get()) {
        // The state is tested first because IsTimeToScratchAgain resets the timer when it returns
        // true; the other way round, a due scratch would be lost in any other state.
        if (animator->CurrentStateName() == "idle_D" && IsTimeToScratchAgain()) {
            animator->Play("idle_scratch_D");
        }
    }
    // Time counts in every state, so a scratch that fell due during a walk plays as soon as idle_D
    // is back.
    scratchTimer += static_cast<float>(engine::Time::DeltaTime());
}

}  // namespace Qv_Episode04
