/*
 * Plays a sound again and again from a routine, which Start launches only once it has a source.
 */
#include "episodes/audio/ep01/LoopSound.h"

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode01 {

void LoopSound::RegisterType() {
    engine::TypeRegistry::Component<LoopSound>("VTL_Episode01.LoopSound")
        .Field("InitialDelay", &LoopSound::InitialDelay)
        .Field("LoopDelay", &LoopSound::LoopDelay)
        .Field("AudioSource", &LoopSound::AudioSource);
}

void LoopSound::Start() {
    if (AudioSource.Get() == nullptr) {
        AudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    }
    engine::AudioSource* source = AudioSource.Get();
    if (source == nullptr) {
        return;
    }
    // With looping off the clip ends by itself, which leaves the pause between plays silent.
    source->loop = false;
    source->playOnAwake = false;
    StartRoutine(Repeat());
}

engine::Routine LoopSound::Repeat() {
    co_await engine::WaitForSeconds{InitialDelay};
    // The source is fetched anew each round, so the routine ends once it is gone.
    while (engine::AudioSource* source = AudioSource.Get()) {
        source->Stop();
        source->Play();
        // A clip of 3 seconds with a LoopDelay of 15 starts every 18 seconds.
        co_await engine::WaitForSeconds{source->ClipLength() + LoopDelay};
    }
}

}  // namespace VTL_Episode01
