#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Plays the clips of its list one after another, one clip a call, starting again after the last.
class SequentialAudioClipPlayer : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    engine::Ref<engine::AudioSource> AudioSource;

    static void RegisterType();

    // Nothing without clips or a source.
    void PlayNextAudioClip();

private:
    int _audioClipIndex = 0;
};
