/*
 * Sets its object's position by the active scene whenever it is enabled. The choice is made only
 * at that moment, so a change of active scene while it stays enabled has no effect until the next
 * enabling.
 */
#include "episodes/placement/ep01/PositionEnforcer.h"

#include "engine/TypeBuilder.h"
#include "episodes/placement/ep01/SceneChoice.h"

namespace VTL_Episode01 {

void PositionEnforcer::RegisterType() {
    engine::TypeRegistry::Component<PositionEnforcer>("VTL_Episode01.PositionEnforcer")
        .Field("OriginalPosition", &PositionEnforcer::OriginalPosition)
        .Field("NewPosition", &PositionEnforcer::NewPosition)
        .Field("SceneNames", &PositionEnforcer::SceneNames);
}

void PositionEnforcer::OnEnable() {
    _transform = engine::Ref<engine::GameObject>(GetGameObject());
    GetGameObject()->SetPosition(ChooseByActiveScene(SceneNames, OriginalPosition, NewPosition));
}

}  // namespace VTL_Episode01
