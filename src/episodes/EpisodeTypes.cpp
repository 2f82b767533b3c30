/*
 * Gathers the registration of the shared audio and material scripts and of the four episodes
 * behind one call that does its work once per process. The order is plain sequence: shared types
 * first, then the per-episode functions.
 */
#include "episodes/EpisodeTypes.h"

#include "episodes/audio/AudioPauseResume.h"
#include "episodes/audio/RandomAudioClipPlayer.h"
#include "episodes/audio/SequentialAudioClipPlayer.h"
#include "episodes/audio/SetAudioMixerParameter.h"
#include "episodes/audio/VTLSoundSourceRandomizer.h"
#include "episodes/materials/ObjectPannerWithReset.h"
#include "episodes/materials/PanMaterialOverTime.h"
#include "episodes/materials/PanUV.h"
#include "episodes/materials/SetShaderPropertyByCurve.h"
#include "episodes/materials/SpriteDistort.h"
#include "episodes/materials/ep01/PanTexture.h"

namespace episodes {

void RegisterEpisodeTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the calls below, so a nested call would return at once. The flag is a plain bool
    // without a lock, so the first call must not overlap another.
    registered = true;
    SequentialAudioClipPlayer::RegisterType();
    RandomAudioClipPlayer::RegisterType();
    AudioPauseResume::RegisterType();
    SetAudioMixerParameter::RegisterType();
    VTLSoundSourceRandomizer::RegisterType();
    ObjectPannerWithReset::RegisterType();
    SetShaderPropertyByCurve::RegisterType();
    ::PanMaterialOverTime::RegisterType("PanMaterialOverTime");
    VTL_Episode01::PanUV::RegisterType("VTL_Episode01.PanUV");
    VTL_Episode01::PanTexture::RegisterType();
    // Shares its class name with the global PanMaterialOverTime registered above; the namespace in
    // the registered name keeps the two apart.
    VTL_Episode02::PanMaterialOverTime::RegisterType("VTL_Episode02.PanMaterialOverTime");
    VTL_Episode02::SpriteDistort::RegisterType("VTL_Episode02.SpriteDistort");
    RegisterEpisode01Types();
    RegisterEpisode02Types();
    RegisterEpisode03Types();
    RegisterEpisode04Types();
}

}  // namespace episodes
