#pragma once

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace episodes {

// Swaps an animator's controller for another one and back again.
template <int Episode>
class AnimatorControllerSwitcher : public engine::Component {
public:
    engine::Ref<engine::Animator> MyAnimator;
    std::shared_ptr<engine::AnimatorController> Animatorcontroller;
    std::shared_ptr<engine::AnimatorController> originalAnimatorcontroller;

    static void RegisterType(const std::string& name);

    // Remembers the controller it replaces; a second switch in a row remembers the switched one.
    void SwitchAnimatorController();
    void SwitchBackToOriginalAnimatorController();
};

extern template class AnimatorControllerSwitcher<2>;
extern template class AnimatorControllerSwitcher<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using AnimatorControllerSwitcher = episodes::AnimatorControllerSwitcher<2>;
}
namespace VTL_Episode04 {
using AnimatorControllerSwitcher = episodes::AnimatorControllerSwitcher<4>;
}
