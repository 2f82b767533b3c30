#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Plays its clip once on its source (its own object's unless the scene names one), for animation events.
class PlaySound : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> Clip;
    engine::Ref<engine::AudioSource> AudioSource;

    static void RegisterType();

    void PlayOneShot();

protected:
    void Start() override;
};

}  // namespace VTL_Episode01
