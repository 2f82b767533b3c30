/*
 * Passes the component's step clips and its source to the shared PlayRandomOneShot helper on each
 * call; the source comes from the registered field alone, with no lookup on the object itself.
 */
#include "episodes/audio/ep01/PlayFootstepsRed.h"

#include "engine/TypeBuilder.h"
#include "episodes/audio/OneShot.h"

namespace VTL_Episode01 {

void PlayFootstepsRed::RegisterType() {
    engine::TypeRegistry::Component<PlayFootstepsRed>("VTL_Episode01.PlayFootstepsRed")
        .Field("redWalkingSound", &PlayFootstepsRed::redWalkingSound)
        .Field("redIsWalkingSource", &PlayFootstepsRed::redIsWalkingSource)
        .Operation("PlaySound", &PlayFootstepsRed::PlaySound);
}

void PlayFootstepsRed::PlaySound() {
    episodes::PlayRandomOneShot(redIsWalkingSource.Get(), redWalkingSound);
}

}  // namespace VTL_Episode01
