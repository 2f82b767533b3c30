/*
 * Plays a random step sound through PlayRandomOneShot whenever PlaySound is called, unless muted.
 * The two instantiations at the end give each episode its own component type with the same
 * behaviour.
 */
#include "episodes/audio/VTLCharacterFootstepsPlayer.h"

#include "engine/TypeBuilder.h"
#include "episodes/audio/OneShot.h"

namespace episodes {

template <int Episode>
void VTLCharacterFootstepsPlayer<Episode>::RegisterType(const std::string& name) {
    using P = VTLCharacterFootstepsPlayer<Episode>;
    engine::TypeRegistry::Component<P>(name)
        .Field("CharacterWalkingSounds", &P::CharacterWalkingSounds)
        .Field("CharacterWalkSoundSource", &P::CharacterWalkSoundSource)
        .Field("MuteFootsteps", &P::MuteFootsteps)
        .Operation("PlaySound", &P::PlaySound);
}

template <int Episode>
void VTLCharacterFootstepsPlayer<Episode>::PlaySound() {
    // Muting is checked on each call, so it affects the next step and does not cut off one already
    // sounding.
    if (!MuteFootsteps) {
        PlayRandomOneShot(CharacterWalkSoundSource.Get(), CharacterWalkingSounds);
    }
}

template class VTLCharacterFootstepsPlayer<3>;
template class VTLCharacterFootstepsPlayer<4>;

}  // namespace episodes
