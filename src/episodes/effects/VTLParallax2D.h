#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace episodes {

// A parallax layer of a cloud: on the scrolled axes it places its object at its start plus the camera's
// offset times its depth. Only the cloud mover of its object updates it.
template <int Episode>
class VTLParallax2D : public engine::Component {
public:
    float depth = 0.0f;
    bool xScroll = false;
    bool yScroll = false;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    bool limitX = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    bool limitY = false;
    float minY = 0.0f;
    float maxY = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    float xDesired = 0.0f;
    float yDesired = 0.0f;
    engine::Vector2 perspectiveOffset;

    static void RegisterType(const std::string& name);

    void UpdateOffset();

protected:
    void Awake() override;
};

extern template class VTLParallax2D<3>;
extern template class VTLParallax2D<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLParallax2D = episodes::VTLParallax2D<3>;
}
namespace VTL_Episode04 {
using VTLParallax2D = episodes::VTLParallax2D<4>;
}
