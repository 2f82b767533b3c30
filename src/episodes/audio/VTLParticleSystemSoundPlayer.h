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

namespace engine {
class ParticleSystem;
}

namespace episodes {

// Thunder to a storm's lightning: each frame in which its object's particle system holds more particles
// than the frame before, it runs its action list once.
template <int Episode>
class VTLParticleSystemSoundPlayer : public engine::Component {
public:
    engine::Ref<adventure::FrameworkActionList<adventure::Ep<Episode>>> PlayThunderSoundAL;
    int _numberOfParticles = 0;

    static void RegisterType(const std::string& name);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
};

extern template class VTLParticleSystemSoundPlayer<3>;
extern template class VTLParticleSystemSoundPlayer<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLParticleSystemSoundPlayer = episodes::VTLParticleSystemSoundPlayer<3>;
}
namespace VTL_Episode04 {
using VTLParticleSystemSoundPlayer = episodes::VTLParticleSystemSoundPlayer<4>;
}
