#pragma once

#include <memory>
#include <vector>

#include "adventure/Episode01.h"
#include "engine/AudioClip.h"

namespace Qv_Episode01 {

// Episode 1's sound step with a clip drawn at random from a list each time its list passes.
class ActionSoundRandom : public FrameworkSoundAction {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;

    ActionSoundRandom();

    // Never waits, whatever willWait says.
    float Run() override;
};

}  // namespace Qv_Episode01
