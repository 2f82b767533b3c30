#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Pauses and resumes one source; the source of its own object unless the scene names another.
class AudioPauseResume : public engine::Component {
public:
    engine::Ref<engine::AudioSource> AudioSource;

    static void RegisterType();

    void Pause();
    void Resume();

protected:
    void Awake() override;
};
