/*
 * Swaps the controller of a referenced animator and restores the one it replaced, with both
 * operations registered by name for the engine to call. Without an animator both do nothing.
 */
#include "episodes/animators/AnimatorControllerSwitcher.h"

#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void AnimatorControllerSwitcher<Episode>::RegisterType(const std::string& name) {
    using S = AnimatorControllerSwitcher<Episode>;
    engine::TypeRegistry::Component<S>(name)
        .Field("MyAnimator", &S::MyAnimator)
        .Field("Animatorcontroller", &S::Animatorcontroller)
        .Operation("SwitchAnimatorController", &S::SwitchAnimatorController)
        .Operation("SwitchBackToOriginalAnimatorController", &S::SwitchBackToOriginalAnimatorController);
}

template <int Episode>
void AnimatorControllerSwitcher<Episode>::SwitchAnimatorController() {
    engine::Animator* animator = MyAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    // Has to be read before SetController replaces it. With A running and B configured, this
    // stores A, and switching back sets A again.
    originalAnimatorcontroller = animator->runtimeAnimatorController;
    animator->StopPlayback();
    animator->SetController(Animatorcontroller);
}

template <int Episode>
void AnimatorControllerSwitcher<Episode>::SwitchBackToOriginalAnimatorController() {
    engine::Animator* animator = MyAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    animator->StopPlayback();
    animator->SetController(originalAnimatorcontroller);
}

// The member bodies exist only in this file, so another episode number needs its own instantiation
// here and a matching extern line in the header.
template class AnimatorControllerSwitcher<2>;
template class AnimatorControllerSwitcher<4>;

}  // namespace episodes
