#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"

// Whether a random start point is drawn in seconds or in samples.
enum class SoundSourceRandomizationTypeEnum { TIME = 0, TIMESAMPLES = 1 };
constexpr engine::EnumRange<SoundSourceRandomizationTypeEnum> EnumRangeOf(SoundSourceRandomizationTypeEnum) {
    return {SoundSourceRandomizationTypeEnum::TIME, SoundSourceRandomizationTypeEnum::TIMESAMPLES};
}

// Starts its object's looping sound at a random point, so that copies of one sound do not play in step.
class VTLSoundSourceRandomizer : public engine::Component {
public:
    SoundSourceRandomizationTypeEnum TrackingType = SoundSourceRandomizationTypeEnum::TIMESAMPLES;
    engine::Ref<engine::AudioSource> myAudioSource;

    static void RegisterType();

    void SetSounSourceToRandomPoint();

protected:
    void Awake() override;
};
