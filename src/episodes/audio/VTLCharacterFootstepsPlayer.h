/*
 * Declares one footstep component as a template on the episode number and gives it a plain alias
 * in each episode's namespace, so both share the code yet remain separate types.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace episodes {

// A character's footstep, played by a walk animation's event: a random step sound, unless muted.
template <int Episode>
class VTLCharacterFootstepsPlayer : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> CharacterWalkingSounds;
    engine::Ref<engine::AudioSource> CharacterWalkSoundSource;
    bool MuteFootsteps = false;

    // The caller supplies the name, as each episode's type is registered separately.
    static void RegisterType(const std::string& name);

    void PlaySound();
};

// Tells including files to use the instantiations made in the source file, where the method bodies
// are.
extern template class VTLCharacterFootstepsPlayer<3>;
extern template class VTLCharacterFootstepsPlayer<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLCharacterFootstepsPlayer = episodes::VTLCharacterFootstepsPlayer<3>;
}
namespace VTL_Episode04 {
using VTLCharacterFootstepsPlayer = episodes::VTLCharacterFootstepsPlayer<4>;
}
