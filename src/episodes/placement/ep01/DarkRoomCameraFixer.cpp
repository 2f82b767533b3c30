/*
 * Sets its object to the fixed position (0, 0, -10) when the operation is called. All three
 * coordinates are overwritten, whatever they were before.
 */
#include "episodes/placement/ep01/DarkRoomCameraFixer.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void DarkRoomCameraFixer::RegisterType() {
    engine::TypeRegistry::Component<DarkRoomCameraFixer>("VTL_Episode01.DarkRoomCameraFixer")
        .Operation("SetCameraPosition", &DarkRoomCameraFixer::SetCameraPosition);
}

void DarkRoomCameraFixer::SetCameraPosition() {
    GetGameObject()->SetPosition({0.0f, 0.0f, -10.0f});
}

}  // namespace VTL_Episode01
