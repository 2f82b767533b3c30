/*
 * Ends the package's run when it enters this trigger: the belt sound is stopped, the direction is
 * cleared, and the action list for a goal or a dead end is run. At a dead end the crane is then
 * sent for the package.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigamePackageDestination.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameCrane.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"

namespace VTL_Episode04 {

void FactoryFloorMinigamePackageDestination::RegisterType() {
    using D = FactoryFloorMinigamePackageDestination;
    engine::TypeRegistry::Component<D>("VTL_Episode04.FactoryFloorMinigamePackageDestination")
        .Field("IsFinalDestination", &D::IsFinalDestination)
        .Field("MinigameCompletedAL", &D::MinigameCompletedAL)
        .Field("BoxReachedDeadEndSoundAL", &D::BoxReachedDeadEndSoundAL);
}

void FactoryFloorMinigamePackageDestination::OnTriggerEnter2D(engine::Collider2D& other) {
    // Colliders of objects that are not the package are ignored.
    auto* package = other.GetGameObject()->GetComponent<FactoryFloorMinigamePackage>();
    if (package == nullptr) {
        return;
    }
    if (Qv_Episode04::FrameworkActionList* stop = package->StopPackageMovingSoundAL.Get()) {
        stop->Interact();
    }
    package->MoveDirection = {};
    const engine::Ref<Qv_Episode04::FrameworkActionList>& list =
        IsFinalDestination ? MinigameCompletedAL : BoxReachedDeadEndSoundAL;
    if (Qv_Episode04::FrameworkActionList* running = list.Get()) {
        running->Interact();
    }
    // The direction is already zero here, so the package stays where the crane reads its position.
    // At the goal no crane is sent, and the package remains in place.
    if (!IsFinalDestination) {
        if (FactoryFloorMinigameCrane* crane = package->Crane.Get()) {
            crane->FetchPackage();
        }
    }
}

}  // namespace VTL_Episode04
