#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Plays its pling once on its source, for animation events and buttons.
class PlaySoundOnce : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    engine::Ref<engine::AudioSource> audioSource;

    static void RegisterType();

    void PlaySoundOncePling();
};

}  // namespace VTL_Episode01
