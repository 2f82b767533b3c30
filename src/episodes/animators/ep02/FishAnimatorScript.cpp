/*
 * Moves a fish back and forth along x in two alternating phases driven from Update.
 * IsRightPhaseDone selects the phase, and each phase sums the distance it has covered until it
 * passes the leg length, then resets its sum and hands over to the other. The turn flags mark
 * whether a phase has done its one-time opening step.
 */
#include "episodes/animators/ep02/FishAnimatorScript.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

namespace {

// Distance after which a leg ends, in the units of the object's position.
constexpr float kLegLength = 2.0f;

}  // namespace

void FishAnimatorScript::RegisterType() {
    using F = FishAnimatorScript;
    engine::TypeRegistry::Component<F>("VTL_Episode02.FishAnimatorScript")
        .Field("FishSwim", &F::FishSwim)
        .Field("FishTurn", &F::FishTurn)
        .Field("FishIdleHorizontal", &F::FishIdleHorizontal)
        .Field("FishIdleLookingForward", &F::FishIdleLookingForward)
        .Field("AquariumWidth", &F::AquariumWidth)
        .Field("AquariumHeight", &F::AquariumHeight)
        .Field("IsStartToRight", &F::IsStartToRight)
        .Field("SwimingSpeed", &F::SwimingSpeed);
}

void FishAnimatorScript::OnEnable() {
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    myTransform = engine::Ref<engine::GameObject>(GetGameObject());
    MyAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void FishAnimatorScript::Move(float dx) {
    // Despite its name, myTransform holds the game object itself. Only x changes; y and z are
    // written back as read.
    if (engine::GameObject* object = myTransform.Get()) {
        engine::Vector3 position = object->Position();
        position.x += dx;
        object->SetPosition(position);
    }
}

void FishAnimatorScript::Update() {
    // Distance for this frame, so the pace does not depend on the frame rate.
    const float d = SwimingSpeed * static_cast<float>(engine::Time::DeltaTime());
    engine::Animator* animator = MyAnimator.Get();
    if (!IsRightPhaseDone) {
        if (!IsRightTurnDone) {
            if (engine::Animation* swim = FishSwim.Get()) {
                swim->Stop();
            }
            IsRightTurnDone = true;
        }
        Move(d);
        rightSwimLength += d;
        // The leg ends on the first frame past the limit: with steps of 0.3 that is the seventh,
        // at about 2.1. Rearming IsLeftTurnDone lets the next phase play its turn.
        if (rightSwimLength > kLegLength) {
            IsLeftTurnDone = false;
            IsRightPhaseDone = true;
            rightSwimLength = 0.0f;
        }
        // The leftward phase starts on the next frame, so a frame never moves the fish both ways.
        return;
    }
    if (!IsLeftTurnDone) {
        if (animator != nullptr) {
            animator->Play("FishTurn1");
        }
        IsLeftTurnDone = true;
    } else {
        const engine::Animation* turn = FishTurn.Get();
        // The swim state waits until the turn animation has stopped playing; without a turn
        // animation it starts on the frame after the turn.
        if ((turn == nullptr || !turn->IsPlaying()) && animator != nullptr) {
            animator->Play("FishSwim1");
        }
    }
    Move(-d);
    leftSwimLength += d;
    if (leftSwimLength > kLegLength) {
        // Both flags are cleared together, so the rightward phase begins with its opening step
        // again.
        IsRightPhaseDone = false;
        IsRightTurnDone = false;
        leftSwimLength = 0.0f;
    }
}

}  // namespace VTL_Episode02
