/*
 * Sets the object's depth once, at the end of the frame in which it starts. The wait lets position
 * changes made earlier in that frame happen first, so that they do not overwrite the new depth.
 */
#include "episodes/placement/ep02/TransformZAxisAdjuster.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode02 {

void TransformZAxisAdjuster::RegisterType() {
    engine::TypeRegistry::Component<TransformZAxisAdjuster>("VTL_Episode02.TransformZAxisAdjuster")
        .Field("Z", &TransformZAxisAdjuster::Z);
}

void TransformZAxisAdjuster::Start() {
    StartRoutine(AdjustAtEndOfFrame());
}

engine::Routine TransformZAxisAdjuster::AdjustAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // Checked after the wait, so a second run leaves the object alone.
    if (_isZAxisAdjusted) {
        co_return;
    }
    engine::GameObject* self = GetGameObject();
    engine::Vector3 position = self->Position();
    position.z = static_cast<float>(Z);
    self->SetPosition(position);
    _isZAxisAdjusted = true;
}

}  // namespace VTL_Episode02
