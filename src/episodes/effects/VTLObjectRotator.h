#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace adventure {
template <int N>
struct Ep;
template <class E>
class FrameworkActionList;
}  // namespace adventure

namespace episodes {

// Spins its object about z and bobs it up by a random rise and back down, faster near the bottom, and
// runs an action list each time it knocks at the bottom.
template <int Episode>
class VTLObjectRotator : public engine::Component {
public:
    engine::Ref<adventure::FrameworkActionList<adventure::Ep<Episode>>> PlayThumbleSoundAL;
    bool start = true;
    float speed = 0.0f;
    float DeltaMax = 3.0f;
    float DeltaMin = 1.0f;
    float delta = 0.0f;
    float deltaCounter = 0.0f;
    bool upPhase = true;
    float factor = 1.0f;

    static void RegisterType(const std::string& name);

    void StartRotating();

protected:
    void Start() override;
    void Update() override;
};

extern template class VTLObjectRotator<3>;
extern template class VTLObjectRotator<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLObjectRotator = episodes::VTLObjectRotator<3>;
}
namespace VTL_Episode04 {
using VTLObjectRotator = episodes::VTLObjectRotator<4>;
}
