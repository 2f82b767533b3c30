/*
 * Sets its object's local scale by the active scene whenever it is enabled. Nothing is checked
 * between enablings, so a scale changed by other code stays until the next one.
 */
#include "episodes/placement/ep01/ScaleEnforcer.h"

#include "engine/TypeBuilder.h"
#include "episodes/placement/ep01/SceneChoice.h"

namespace VTL_Episode01 {

void ScaleEnforcer::RegisterType() {
    engine::TypeRegistry::Component<ScaleEnforcer>("VTL_Episode01.ScaleEnforcer")
        .Field("OriginalScale", &ScaleEnforcer::OriginalScale)
        .Field("NewScale", &ScaleEnforcer::NewScale)
        .Field("SceneNames", &ScaleEnforcer::SceneNames);
}

void ScaleEnforcer::OnEnable() {
    _transform = engine::Ref<engine::GameObject>(GetGameObject());
    GetGameObject()->SetLocalScale(ChooseByActiveScene(SceneNames, OriginalScale, NewScale));
}

}  // namespace VTL_Episode01
