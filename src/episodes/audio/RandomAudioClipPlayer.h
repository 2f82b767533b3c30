#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Plays a random clip of its list once on its source, one clip a call.
class RandomAudioClipPlayer : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    engine::Ref<engine::AudioSource> AudioSource;

    static void RegisterType();

    void PlayRandomAudioClip();
};
