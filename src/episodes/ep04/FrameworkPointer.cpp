/*
 * Turns the player input's pointer position and a depth into a world point, looking up camera and
 * input afresh on each call, so callers must check every result.
 */
#include "episodes/ep04/FrameworkPointer.h"

#include "adventure/Episode04.h"
#include "engine/Camera.h"

namespace VTL_Episode04 {

std::optional<engine::Vector3> FrameworkPointerWorldPoint(float depth) {
    const engine::Camera* camera = engine::Camera::Main();
    Qv_Episode04::FrameworkPlayerInput* input = Qv_Episode04::FrameworkServiceLocator::PlayerInput();
    if (camera == nullptr || input == nullptr) {
        return std::nullopt;
    }
    const engine::Vector2 pointer = input->InputMousePosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace VTL_Episode04
