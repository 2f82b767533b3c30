/*
 * Switches rain off and on for a scene through registered operations. Awake collects the particle
 * systems once, and the pause and resume calls walk that list. PauseRain and ResumeRain combine
 * the particle step with the panning step, which is compiled in for episode 3 alone.
 */
#include "episodes/effects/VTLRainVFXController.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void VTLRainVFXController<Episode>::RegisterType(const std::string& name) {
    auto type = engine::TypeRegistry::Component<VTLRainVFXController>(name)
                    .Operation("PauseRain", &VTLRainVFXController::PauseRain)
                    .Operation("ResumeRain", &VTLRainVFXController::ResumeRain)
                    .Operation("PauseparticleSystems", &VTLRainVFXController::PauseparticleSystems)
                    .Operation("ResumeParticleSystems", &VTLRainVFXController::ResumeParticleSystems)
                    .Operation("StopPanning", &VTLRainVFXController::StopPanning)
                    .Operation("ResumePanning", &VTLRainVFXController::ResumePanning);
    // The member exists in both instantiations, but its field is registered only for episode 3, so
    // scene data for episode 4 has no such field to fill.
    if constexpr (Episode == 3) {
        type.Field("PanMaterial", &VTLRainVFXController::PanMaterial);
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::Awake() {
    // The list is a snapshot: a particle system added below the object later is not paused or
    // resumed, and a call made before Awake finds an empty list.
    for (engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystems.emplace_back(system);
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::PauseRain() {
    PauseparticleSystems();
    if constexpr (Episode == 3) {
        StopPanning();
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::ResumeRain() {
    ResumeParticleSystems();
    if constexpr (Episode == 3) {
        ResumePanning();
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::PauseparticleSystems() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        // A reference may have nothing behind it by the time of the call, so each one is resolved
        // again and an empty one is skipped without stopping the rest.
        if (engine::ParticleSystem* s = system.Get()) {
            s->Pause(true);
        }
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::ResumeParticleSystems() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (engine::ParticleSystem* s = system.Get()) {
            s->Play(true);
        }
    }
}

// The operation is registered for both episodes, so the function must exist in both; in episode 4
// its body is empty and a call does nothing.
template <int Episode>
void VTLRainVFXController<Episode>::StopPanning() {
    if constexpr (Episode == 3) {
        if (::PanMaterialOverTime* panner = PanMaterial.Get()) {
            // Disabling leaves the reference in place, which is what lets ResumePanning enable the
            // same component again.
            panner->SetEnabled(false);
        }
    }
}

template <int Episode>
void VTLRainVFXController<Episode>::ResumePanning() {
    if constexpr (Episode == 3) {
        if (::PanMaterialOverTime* panner = PanMaterial.Get()) {
            panner->SetEnabled(true);
        }
    }
}

template class VTLRainVFXController<3>;
template class VTLRainVFXController<4>;

}  // namespace episodes
