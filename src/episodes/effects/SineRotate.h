#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace episodes {

// Swings its object between two angles about z by a sine of real time, so it goes on while the game is
// paused; episode 1's copy can ramp linearly instead.
template <int Episode>
class SineRotate : public engine::Component {
public:
    float AngleStart = 45.0f;
    float AngleEnd = 135.0f;
    float Period = 1.0f;
    bool UseLinear = false;  // episode 1 only
    float AngleOffset = 0.0f;
    engine::Ref<engine::GameObject> MyTransform;

    static void RegisterType(const std::string& name);

    // The blend factor between the angles at real time t.
    float Factor(double t) const;

protected:
    void Start() override;
    void Update() override;
};

extern template class SineRotate<1>;
extern template class SineRotate<2>;
extern template class SineRotate<3>;
extern template class SineRotate<4>;

}  // namespace episodes

namespace VTL_Episode01 {
using SineRotate = episodes::SineRotate<1>;
}
namespace VTL_Episode02 {
using SineRotate = episodes::SineRotate<2>;
}
namespace Qv_Episode03 {
using SineRotate = episodes::SineRotate<3>;
}
namespace VTL_Episode04 {
using SineRotate = episodes::SineRotate<4>;
}
