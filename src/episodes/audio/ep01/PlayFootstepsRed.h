#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Red's footstep, played by the walk animation's event: a random step sound.
class PlayFootstepsRed : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> redWalkingSound;
    engine::Ref<engine::AudioSource> redIsWalkingSource;

    static void RegisterType();

    void PlaySound();
};

}  // namespace VTL_Episode01
