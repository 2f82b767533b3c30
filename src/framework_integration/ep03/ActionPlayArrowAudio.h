#pragma once

#include <array>
#include <memory>

#include "adventure/Episode03.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qv_Episode03 {

// Plays one of eight clips on a sound object, chosen by how far an arrow's rotation lies from a target
// rotation, in steps of 22.5 degrees.
class ActionPlayArrowAudio : public FrameworkAction {
public:
    static constexpr float kStepDegrees = 22.5f;

    int arrowParameterID = -1;
    int arrowID = 0;
    engine::Ref<engine::GameObject> ArrowTransform;
    int newZRotationParameterID = -1;
    float NewZRotation = 0.0f;
    int soundParameterID = -1;
    int soundID = 0;
    engine::Ref<FrameworkSound> soundObject;
    int ID01 = -1, ID02 = -1, ID03 = -1, ID04 = -1, ID05 = -1, ID06 = -1, ID07 = -1, ID08 = -1;
    std::shared_ptr<engine::AudioClip> SFX01, SFX02, SFX03, SFX04, SFX05, SFX06, SFX07, SFX08;

    ActionPlayArrowAudio();

    void AssignValues(Parameters& parameters) override;
    // Never waits.
    float Run() override;

    // The absolute shortest difference from one angle to another, 0 to 180 degrees.
    static float DeltaDegrees(float from, float to);
    // The clip for a difference: SFX01 up to and including 22.5 degrees, ..., SFX08 up to 180.
    static int ClipIndex(float delta);

private:
    std::array<int*, 8> ClipParameterIDs();
    std::array<std::shared_ptr<engine::AudioClip>*, 8> Clips();
};

}  // namespace Qv_Episode03
