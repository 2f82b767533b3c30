/*
 * Draws a clip, hands it to the sound's audio source and lets the base class carry out the chosen
 * sound action. The order counts: the clip is in place and older music is told to end before
 * Perform runs.
 */
#include "framework_integration/ep01/ActionSoundRandom.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace Qv_Episode01 {

ActionSoundRandom::ActionSoundRandom() {
    category = 13;
    isDisplayed = true;
    title = "Play Random";
    description = "Triggers a Sound object to start playing. Can be used to fade sounds in or out.";
}

float ActionSoundRandom::Run() {
    FrameworkSound* sound = soundObject.Get();
    if (sound == nullptr) {
        return 0.0f;
    }
    // Drawn on every call, skips included.
    audioClip = AudioClips.empty() ? nullptr
                                   : AudioClips[static_cast<std::size_t>(
                                         engine::Random::Range(0, static_cast<int>(AudioClips.size())))];
    // Leaves before the source is touched, so a sound that is to keep playing does not have its
    // clip exchanged.
    if (KeepsWhatIsPlaying(*sound)) {
        return 0.0f;
    }
    // Without a drawn clip the sound keeps the one it has.
    if (Starts() && audioClip) {
        if (engine::AudioSource* source = sound->GetAudioSource()) {
            source->clip = audioClip;
        }
    }
    if (Starts() && sound->soundType == FrameworkSound::SoundType::Music) {
        // Every sound found is told which music is taking over.
        for (FrameworkSound* other : engine::Object::FindObjectsOfType<FrameworkSound>()) {
            other->EndOldMusic(sound);
        }
    }
    Perform(*sound);
    return 0.0f;
}

}  // namespace Qv_Episode01
