/*
 * Stops the object's audio source, moves it to a random position in its clip and plays it from
 * there as a loop. Awake looks the source up, and on an object without one the operation does
 * nothing.
 */
#include "episodes/audio/VTLSoundSourceRandomizer.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/TypeBuilder.h"

void VTLSoundSourceRandomizer::RegisterType() {
    engine::TypeRegistry::Component<VTLSoundSourceRandomizer>("VTLSoundSourceRandomizer")
        .Field("TrackingType", &VTLSoundSourceRandomizer::TrackingType)
        .Operation("SetSounSourceToRandomPoint", &VTLSoundSourceRandomizer::SetSounSourceToRandomPoint);
}

void VTLSoundSourceRandomizer::Awake() {
    myAudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void VTLSoundSourceRandomizer::SetSounSourceToRandomPoint() {
    engine::AudioSource* source = myAudioSource.Get();
    if (source == nullptr) {
        return;
    }
    source->Stop();
    if (TrackingType == SoundSourceRandomizationTypeEnum::TIMESAMPLES) {
        // The upper end is excluded, so 1000 samples give 0 to 999; without a clip the upper end
        // is 0.
        const int samples = engine::Random::Range(0, source->clip ? source->clip->Samples() : 0);
        engine::Log::Info("RANDOM TIME SAMPLES: " + engine::FormatInt(samples));
        source->SetTimeSamples(samples);
    } else {
        // The cast drops the fraction: a clip of 7.9 seconds draws a whole second from 0 to 6.
        const int seconds = engine::Random::Range(0, static_cast<int>(source->ClipLength()));
        engine::Log::Info("RANDOM TIME: " + engine::FormatInt(seconds));
        source->SetTime(static_cast<float>(seconds));
    }
    source->loop = true;
    source->Play();
}
