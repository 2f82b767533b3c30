/*
 * Registers a set of episode 1 component types through a single call, so that startup code needs
 * to know one function instead of every class. The adventure module's own types go first, then the
 * individual components.
 */
#include "adventure/Episode01.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/audio/ep01/LoopSound.h"
#include "episodes/audio/ep01/PlayFootstepsRed.h"
#include "episodes/audio/ep01/PlaySound.h"
#include "episodes/audio/ep01/PlaySoundOnce.h"
#include "episodes/outcomes/ep01/VTLEpisode1DataSaver.h"
#include "episodes/placement/ep01/AsyncLoadingScene.h"
#include "episodes/placement/ep01/DarkRoomCameraFixer.h"
#include "episodes/placement/ep01/Flashlight.h"
#include "episodes/placement/ep01/PositionEnforcer.h"
#include "episodes/placement/ep01/ScaleEnforcer.h"
#include "episodes/placement/ep01/VuvMovePreventHints.h"

namespace episodes {

void RegisterEpisode01Types() {
    Qv_Episode01::RegisterTypes();
    // None of these calls passes a name, so each class has to supply its own registered name, as
    // UIGraphicCoroutinedAlpha does with a literal that includes its namespace.
    VTL_Episode01::VTLEpisode1DataSaver::RegisterType();
    VTL_Episode01::LoopSound::RegisterType();
    VTL_Episode01::PlaySound::RegisterType();
    VTL_Episode01::PlaySoundOnce::RegisterType();
    VTL_Episode01::PlayFootstepsRed::RegisterType();
    VTL_Episode01::AsyncLoadingScene::RegisterType();
    VTL_Episode01::DarkRoomCameraFixer::RegisterType();
    VTL_Episode01::Flashlight::RegisterType();
    VTL_Episode01::PositionEnforcer::RegisterType();
    VTL_Episode01::ScaleEnforcer::RegisterType();
    VTL_Episode01::VuvMovePreventHints::RegisterType();
}

}  // namespace episodes
