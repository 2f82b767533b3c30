/*
 * Registers a set of episode 3 component types in one call, the adventure types first. The classes
 * that take no argument name themselves, while the later ones receive their full registered name
 * from here.
 */
#include "episodes/EpisodeTypes.h"
#include "episodes/animators/AnimatorTriggerSetter.h"
#include "episodes/animators/NPCIdleBreaks.h"
#include "episodes/animators/VTLAnimatorManiupulator.h"
#include "episodes/audio/ShuffledSFXPlayer.h"
#include "episodes/audio/VTLCharacterFootstepsPlayer.h"
#include "episodes/materials/MaterialPanner.h"
#include "episodes/materials/SpriteDistort.h"
#include "episodes/materials/ep03/CustomElevatorAnimator.h"
#include "episodes/outcomes/ep03/Episode02DataLoader.h"
#include "episodes/puzzles/ep03/VTLVaultLockManager.h"
#include "episodes/puzzles/ep03/VTLVaultLockToggler.h"

namespace episodes {

void RegisterEpisode03Types() {
    Qv_Episode03::RegisterTypes();
    Qv_Episode03::VTLVaultLockToggler::RegisterType();
    Qv_Episode03::VTLVaultLockManager::RegisterType();
    Qv_Episode03::CustomElevatorAnimator::RegisterType();
    Qv_Episode03::Episode02DataLoader::RegisterType();
    // No header included here bears this class's name, so its declaration arrives through one of
    // the others. Check for that before removing an include that seems unused.
    Qv_Episode03::SharkyAnimatorManipulator::RegisterType("Qv_Episode03.SharkyAnimatorManipulator");
    Qv_Episode03::AnimatorTriggerSetter::RegisterType("Qv_Episode03.AnimatorTriggerSetter");
    Qv_Episode03::VTLAnimatorManiupulator::RegisterType("Qv_Episode03.VTLAnimatorManiupulator");
    Qv_Episode03::ShuffledSFXPlayer::RegisterType("Qv_Episode03.ShuffledSFXPlayer");
    Qv_Episode03::VTLCharacterFootstepsPlayer::RegisterType("Qv_Episode03.VTLCharacterFootstepsPlayer");
    Qv_Episode03::SpriteDistort::RegisterType("Qv_Episode03.SpriteDistort");
    // This is MaterialPanner<3>, a separate C++ type from the MaterialPanner<4> that episode 4
    // registers under its own name.
    Qv_Episode03::MaterialPanner::RegisterType("Qv_Episode03.MaterialPanner");
}

}  // namespace episodes
