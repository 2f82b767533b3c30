/*
 * Runs in two stages, both driven from Update. OnEnable picks the delay and, for per-loop changes,
 * takes the clip's length as the interval between speed changes. Update then keeps the animator
 * disabled until the delay has run out, spends one frame setting the first speed and enabling it,
 * and from then on only counts time towards the next change. OnEnable has to come first, since the
 * animator reference, delay and interval are set there.
 */
#include "episodes/animators/ep02/RaindropAnimatorScript.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

void RaindropAnimatorScript::RegisterType() {
    using R = RaindropAnimatorScript;
    engine::TypeRegistry::Component<R>("VTL_Episode02.RaindropAnimatorScript")
        .Field("DoModifySpeed", &R::DoModifySpeed)
        .Field("SpeedModifyDeltaTime", &R::SpeedModifyDeltaTime)
        .Field("DoModifySpeedEachLoop", &R::DoModifySpeedEachLoop)
        .Field("IsRandomStartDelay", &R::IsRandomStartDelay)
        .Field("RandomStartDelayDelta", &R::RandomStartDelayDelta)
        .Field("FixedStartDelay", &R::FixedStartDelay)
        .Field("SpeedDelta", &R::SpeedDelta)
        .Field("MyAnimationClipName", &R::MyAnimationClipName)
        .Field("MinimumAnimationSpeed", &R::MinimumAnimationSpeed);
}

void RaindropAnimatorScript::OnEnable() {
    // Enabling the object again must not draw a new delay or fetch the animator a second time.
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    myAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->StopPlayback();
    }
    SetupDelays();
    if (DoModifySpeedEachLoop) {
        SpeedModifyDeltaTime = GetAnimationLength();
    }
}

void RaindropAnimatorScript::SetupDelays() {
    delay = IsRandomStartDelay ? engine::Random::Range(0.0f, RandomStartDelayDelta * 100.0f) / 100.0f
                               : FixedStartDelay;
}

float RaindropAnimatorScript::GetAnimationLength() const {
    const engine::Animator* animator = myAnimator.Get();
    // Stays 0 without an animator or a matching clip.
    float length = 0.0f;
    if (animator != nullptr) {
        // The last clip of that name counts when several match.
        for (const engine::AnimationClip& clip : animator->AnimationClips()) {
            if (clip.name == MyAnimationClipName) {
                length = clip.length;
            }
        }
    }
    return length;
}

void RaindropAnimatorScript::ModifyAnimationSpeed() {
    // With SpeedDelta 1 the draw lies between -1 and 1. A draw of -0.8 gives 0.2, which the
    // minimum of 0.5 lifts to 0.5; a draw of 0.4 gives 1.4.
    speedDelta = engine::Random::Range(-SpeedDelta * 100.0f, SpeedDelta * 100.0f) / 100.0f;
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->speed = std::max(MinimumAnimationSpeed, 1.0f + speedDelta);
    }
}

void RaindropAnimatorScript::Update() {
    engine::Animator* animator = myAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    const auto dt = static_cast<float>(engine::Time::DeltaTime());
    if (delay > 0.0f) {
        animator->SetEnabled(false);
        delay -= dt;
        return;
    }
    // Runs once, in the first frame after the delay.
    if (!isAllreadyDelayed) {
        ModifyAnimationSpeed();
        animator->SetEnabled(true);
        isAllreadyDelayed = true;
        return;
    }
    if (DoModifySpeedEachLoop) {
        // The frame that changes the speed adds no time, so counting starts again from 0 in the
        // next frame.
        if (speedModifyElapsedTime > SpeedModifyDeltaTime) {
            ModifyAnimationSpeed();
            speedModifyElapsedTime = 0.0f;
        } else {
            speedModifyElapsedTime += dt;
        }
    }
}

}  // namespace VTL_Episode02
