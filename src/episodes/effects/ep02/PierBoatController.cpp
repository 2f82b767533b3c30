/*
 * Moves its object each frame in proportion to elapsed time and destroys it once x leaves the
 * range between the two boundaries.
 */
#include "episodes/effects/ep02/PierBoatController.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

void PierBoatController::RegisterType() {
    engine::TypeRegistry::Component<PierBoatController>("VTL_Episode02.PierBoatController")
        .Field("Speed", &PierBoatController::Speed)
        .Field("RightBoundary", &PierBoatController::RightBoundary)
        .Field("LeftBoundary", &PierBoatController::LeftBoundary)
        .Field("Direction", &PierBoatController::Direction);
}

void PierBoatController::Start() {
    myTransform = GetGameObject();
}

void PierBoatController::Update() {
    engine::GameObject* object = myTransform.Get();
    if (object == nullptr) {
        return;
    }
    // Direction isn't normalized, so its length scales the speed: (2, 0, 0) with Speed 3 gives 6
    // units per second.
    const engine::Vector3 at =
        object->Position() + Direction * (static_cast<float>(engine::Time::DeltaTime()) * Speed);
    object->SetPosition(at);
    // Only x is tested, strictly: with the defaults, x = 20 survives.
    if (at.x > RightBoundary || at.x < LeftBoundary) {
        engine::Object::Destroy(object);
    }
}

}  // namespace VTL_Episode02
