#pragma once

#include <memory>
#include <string>

#include "engine/AudioMixer.h"
#include "engine/Component.h"

// Sets a mixer parameter (the compressor threshold) from the build settings: at start on the platforms
// the build settings list, and on every platform when the scene asks.
class SetAudioMixerParameter : public engine::Component {
public:
    std::shared_ptr<engine::AudioMixer> Mixer;
    std::string ParameterName;

    static void RegisterType();

    void SetParameter();

protected:
    void Start() override;
};
