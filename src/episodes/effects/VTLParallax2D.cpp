/*
 * Places a layer from the main camera's position. Awake records the object's local start, and
 * UpdateOffset computes the place afresh from that start on each call, so repeated calls do not
 * add up. It has no Update of its own and moves only when UpdateOffset is called.
 */
#include "episodes/effects/VTLParallax2D.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void VTLParallax2D<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<VTLParallax2D>(name)
        .Field("depth", &VTLParallax2D::depth)
        .Field("xScroll", &VTLParallax2D::xScroll)
        .Field("yScroll", &VTLParallax2D::yScroll)
        .Field("xOffset", &VTLParallax2D::xOffset)
        .Field("yOffset", &VTLParallax2D::yOffset)
        .Field("limitX", &VTLParallax2D::limitX)
        .Field("minX", &VTLParallax2D::minX)
        .Field("maxX", &VTLParallax2D::maxX)
        .Field("limitY", &VTLParallax2D::limitY)
        .Field("minY", &VTLParallax2D::minY)
        .Field("maxY", &VTLParallax2D::maxY);
}

template <int Episode>
void VTLParallax2D<Episode>::Awake() {
    const engine::Vector3 local = GetGameObject()->LocalPosition();
    xStart = local.x;
    yStart = local.y;
    xDesired = xStart;
    yDesired = yStart;
}

template <int Episode>
void VTLParallax2D<Episode>::UpdateOffset() {
    // The framework's perspective offset counts only for a perspective game camera; the engine's
    // cameras are orthographic, so the main camera's place is the offset.
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the offset is zero, and a scrolled axis rests at its start plus its
    // fixed offset.
    const engine::Vector3 at = camera != nullptr ? camera->GetGameObject()->Position() : engine::Vector3{};
    perspectiveOffset = {at.x, at.y};
    // The limits apply to the camera's position before depth scales it, so they are in the
    // camera's units; std::clamp requires the minimum not to exceed the maximum.
    if (limitX) {
        perspectiveOffset.x = std::clamp(perspectiveOffset.x, minX, maxX);
    }
    if (limitY) {
        perspectiveOffset.y = std::clamp(perspectiveOffset.y, minY, maxY);
    }
    // With xStart 10, camera x 4, depth 0.5 and xOffset 1, the layer goes to 10 + 2 + 1 = 13.
    xDesired = xScroll ? xStart + perspectiveOffset.x * depth + xOffset : xStart;
    yDesired = yScroll ? yStart + perspectiveOffset.y * depth + yOffset : yStart;
    if (!xScroll && !yScroll) {
        return;
    }
    engine::GameObject& object = *GetGameObject();
    const engine::Vector3 local = object.LocalPosition();
    // An axis that does not scroll keeps its current local value, not its start, so other code can
    // still move it.
    object.SetLocalPosition({xScroll ? xDesired : local.x, yScroll ? yDesired : local.y, local.z});
}

template class VTLParallax2D<3>;
template class VTLParallax2D<4>;

}  // namespace episodes
