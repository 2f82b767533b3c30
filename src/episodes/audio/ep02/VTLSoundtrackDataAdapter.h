#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// The location soundtracks whose positions the soundtrack store keeps.
enum class GlobalSoundtrackEnum { SBD = 0, WC = 1, WCOUTSIDE = 2 };
constexpr engine::EnumRange<GlobalSoundtrackEnum> EnumRangeOf(GlobalSoundtrackEnum) {
    return {GlobalSoundtrackEnum::SBD, GlobalSoundtrackEnum::WCOUTSIDE};
}
// Whether a soundtrack resumes from its position in seconds or in samples.
enum class SoundtrackTrackingTypeEnum { TIME = 0, TIMESAMPLES = 1 };
constexpr engine::EnumRange<SoundtrackTrackingTypeEnum> EnumRangeOf(SoundtrackTrackingTypeEnum) {
    return {SoundtrackTrackingTypeEnum::TIME, SoundtrackTrackingTypeEnum::TIMESAMPLES};
}

// Stores the position of its object's soundtrack in the soundtrack store when the player leaves, and
// starts the soundtrack again from there on the way back.
class VTLSoundtrackDataAdapter : public engine::Component {
public:
    GlobalSoundtrackEnum Soundtrack = GlobalSoundtrackEnum::SBD;
    SoundtrackTrackingTypeEnum TrackingType = SoundtrackTrackingTypeEnum::TIMESAMPLES;
    engine::Ref<engine::AudioSource> myAudioSource;

    static void RegisterType();

    void LoadSoundtrackTimeAndPlayIt();
    void SaveSoundtrackTime();
    void SaveSoundtrackTimeAndStopIt();

protected:
    void Awake() override;
};

}  // namespace VTL_Episode02
