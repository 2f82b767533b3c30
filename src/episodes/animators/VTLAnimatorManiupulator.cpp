/*
 * Sets an animator's speed once on the first enabling and, while slowing is switched on, lowers it
 * a little in each Update until it reaches zero. StopSlowingDown leaves the speed where it is at
 * that moment.
 */
#include "episodes/animators/VTLAnimatorManiupulator.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void VTLAnimatorManiupulator<Episode>::RegisterType(const std::string& name) {
    using M = VTLAnimatorManiupulator<Episode>;
    engine::TypeRegistry::Component<M>(name)
        .Field("Animator", &M::Animator)
        .Field("startingSpeed", &M::startingSpeed)
        .Field("SlowDownSeconds", &M::SlowDownSeconds)
        .Operation("StartSlowingDown", &M::StartSlowingDown)
        .Operation("StopSlowingDown", &M::StopSlowingDown);
}

template <int Episode>
void VTLAnimatorManiupulator<Episode>::OnEnable() {
    // Enabling the component again must not put a slowed animator back to its starting speed.
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    if (engine::Animator* animator = Animator.Get()) {
        animator->speed = startingSpeed;
    }
}

template <int Episode>
void VTLAnimatorManiupulator<Episode>::Update() {
    engine::Animator* animator = Animator.Get();
    if (!_slowingDown || animator == nullptr) {
        return;
    }
    // Not clamped: the speed ends at or just below 0.
    animator->speed -= static_cast<float>(engine::Time::DeltaTime()) / SlowDownSeconds;
    // The rate is fixed, so the time depends on the speed: with SlowDownSeconds at 3, speed 1
    // takes about 3 seconds and speed 2 about 6. Reaching zero ends the slowing by itself.
    if (animator->speed <= 0.0f) {
        _slowingDown = false;
    }
}

template class VTLAnimatorManiupulator<3>;
template class VTLAnimatorManiupulator<4>;

}  // namespace episodes
