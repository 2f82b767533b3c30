/*
 * Moves a sprite's texture through three routines that run one step per frame and all scroll
 * through one helper. Awake takes the material and starts the ramp up, which hands over to the
 * constant loop when its time is spent. The ramp down is started from outside and ends the loop
 * through ShouldLoop; both ramps count on the same _timer.
 */
#include "episodes/materials/ep03/CustomElevatorAnimator.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/materials/OwnMaterial.h"

namespace Qv_Episode03 {

void CustomElevatorAnimator::RegisterType() {
    engine::TypeRegistry::Component<CustomElevatorAnimator>("Qv_Episode03.CustomElevatorAnimator")
        .Field("StartAnimationDuration", &CustomElevatorAnimator::StartAnimationDuration)
        .Field("EndAnimationDuration", &CustomElevatorAnimator::EndAnimationDuration)
        .Field("Speed", &CustomElevatorAnimator::Speed)
        .Field("ShouldLoop", &CustomElevatorAnimator::ShouldLoop)
        .Operation("StartEndAnimationCoroutine", &CustomElevatorAnimator::StartEndAnimationCoroutine);
}

void CustomElevatorAnimator::Awake() {
    _material = episodes::OwnMaterial<engine::SpriteRenderer>(*this);
    StartRoutine(StartAnimation());
}

void CustomElevatorAnimator::StartEndAnimationCoroutine() {
    StartRoutine(EndAnimation());
}

void CustomElevatorAnimator::Scroll(float speed) {
    if (_material) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        _material->SetMainTextureOffset(_material->MainTextureOffset() +
                                        engine::Vector2{0.0f, 1.0f} * (speed * dt));
    }
}

engine::Routine CustomElevatorAnimator::StartAnimation() {
    _timer = 0.0f;
    while (_timer < StartAnimationDuration) {
        Scroll(Speed * (_timer / StartAnimationDuration));
        _timer += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
    StartRoutine(LoopAnimation());
}

engine::Routine CustomElevatorAnimator::LoopAnimation() {
    while (ShouldLoop) {
        Scroll(Speed);
        co_await engine::NextFrame{};
    }
}

// Clearing ShouldLoop first makes the constant loop stop at its next check, so its full speed is
// not added to the falling one for the whole ramp.
engine::Routine CustomElevatorAnimator::EndAnimation() {
    ShouldLoop = false;
    _timer = 0.0f;
    while (_timer < EndAnimationDuration) {
        Scroll(Speed + (0.0f - Speed) * (_timer / EndAnimationDuration));
        _timer += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
}

}  // namespace Qv_Episode03
