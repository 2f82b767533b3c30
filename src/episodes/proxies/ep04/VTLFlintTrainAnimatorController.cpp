/*
 * Changes which controller drives an animator, chosen by a number from 1 to 3. The public
 * operation maps the number to a field, and a helper makes the swap with the animator switched
 * off.
 */
#include "episodes/proxies/ep04/VTLFlintTrainAnimatorController.h"

#include "engine/TypeBuilder.h"

void VTLFlintTrainAnimatorController::RegisterType() {
    using C = VTLFlintTrainAnimatorController;
    engine::TypeRegistry::Component<C>("VTLFlintTrainAnimatorController")
        .Field("MyAnimator", &C::MyAnimator)
        .Field("Animatorcontroller1", &C::Animatorcontroller1)
        .Field("Animatorcontroller2", &C::Animatorcontroller2)
        .Field("Animatorcontroller3", &C::Animatorcontroller3)
        .Operation("SwitchAnimatorConroller", &C::SwitchAnimatorConroller);
}

void VTLFlintTrainAnimatorController::SwitchAnimatorConroller(int index) {
    switch (index) {
        // The controller is passed by value, so the field keeps its share and the same number can
        // be chosen again later.
        case 1:
            SwitchAnimatorController(Animatorcontroller1);
            break;
        case 2:
            SwitchAnimatorController(Animatorcontroller2);
            break;
        case 3:
            SwitchAnimatorController(Animatorcontroller3);
            break;
        default:
            break;
    }
}

void VTLFlintTrainAnimatorController::SwitchAnimatorController(
    std::shared_ptr<engine::AnimatorController> controller) {
    engine::Animator* animator = MyAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    // The animator is off during the swap and is always switched on afterwards, even if it was
    // disabled before the call.
    animator->SetEnabled(false);
    animator->runtimeAnimatorController = std::move(controller);
    animator->SetEnabled(true);
}
