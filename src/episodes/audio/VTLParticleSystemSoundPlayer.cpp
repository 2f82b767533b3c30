/*
 * Watches a particle system's count from frame to frame and runs an action list when it has grown.
 * Start looks up the system, and Update compares and stores the count.
 */
#include "episodes/audio/VTLParticleSystemSoundPlayer.h"

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"

namespace episodes {

template <int Episode>
void VTLParticleSystemSoundPlayer<Episode>::RegisterType(const std::string& name) {
    using P = VTLParticleSystemSoundPlayer<Episode>;
    engine::TypeRegistry::Component<P>(name)
        .Field("PlayThunderSoundAL", &P::PlayThunderSoundAL)
        .Field("_numberOfParticles", &P::_numberOfParticles);
}

template <int Episode>
void VTLParticleSystemSoundPlayer<Episode>::Start() {
    particleSystem_ = GetGameObject()->GetComponent<engine::ParticleSystem>();
}

template <int Episode>
void VTLParticleSystemSoundPlayer<Episode>::Update() {
    const engine::ParticleSystem* system = particleSystem_.Get();
    if (system == nullptr) {
        return;
    }
    const int n = static_cast<int>(system->ParticleCount());
    // A rise from 2 to 5 runs the list once, not three times; a fall to 3 runs nothing, and a
    // later rise to 4 runs it again.
    if (n > _numberOfParticles) {
        RunActionList(PlayThunderSoundAL);
    }
    // Stored after the comparison and also when the count falls, so the next rise is measured from
    // the lower number.
    _numberOfParticles = n;
}

template class VTLParticleSystemSoundPlayer<3>;
template class VTLParticleSystemSoundPlayer<4>;

}  // namespace episodes
