#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace VTL_Episode01 {

// Repeats a sound with a pause between plays: first after InitialDelay seconds, then every clip length
// plus LoopDelay seconds.
class LoopSound : public engine::Component {
public:
    float InitialDelay = 5.0f;
    float LoopDelay = 15.0f;
    engine::Ref<engine::AudioSource> AudioSource;

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine Repeat();
};

}  // namespace VTL_Episode01
