/*
 * Freezes the animator by setting its speed to 0 and, after the wait, sets it to 1 whatever it was
 * before. Awake must fetch the animator before it starts Hold, which reads that reference.
 */
#include "episodes/animators/ep02/VTLAnimatorDelayer.h"

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode02 {

void VTLAnimatorDelayer::RegisterType() {
    engine::TypeRegistry::Component<VTLAnimatorDelayer>("VTL_Episode02.VTLAnimatorDelayer")
        .Field("Delay", &VTLAnimatorDelayer::Delay);
}

void VTLAnimatorDelayer::Awake() {
    myAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    StartRoutine(Hold());
}

engine::Routine VTLAnimatorDelayer::Hold() {
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->speed = 0.0f;
    }
    co_await engine::WaitForSeconds{Delay};
    // Looked up anew, because the animator may be gone after the wait.
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->speed = 1.0f;
    }
}

}  // namespace VTL_Episode02
