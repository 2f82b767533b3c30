#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "episodes/materials/PanMaterialOverTime.h"

namespace episodes {

// Pauses and resumes every particle system on its object and below. Episode 3's copy also stops and
// resumes the panning of the rain's material; episode 4's has no material to pan.
template <int Episode>
class VTLRainVFXController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<::PanMaterialOverTime> PanMaterial;  // episode 3 only

    static void RegisterType(const std::string& name);

    void PauseRain();
    void ResumeRain();
    void PauseparticleSystems();
    void ResumeParticleSystems();
    void StopPanning();
    void ResumePanning();

protected:
    void Awake() override;
};

extern template class VTLRainVFXController<3>;
extern template class VTLRainVFXController<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLRainVFXController = episodes::VTLRainVFXController<3>;
}
namespace VTL_Episode04 {
using VTLRainVFXController = episodes::VTLRainVFXController<4>;
}
