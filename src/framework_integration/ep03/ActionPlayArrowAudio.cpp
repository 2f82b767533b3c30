/*
 * Turns the angle between an arrow's current z rotation and a target into one of eight clips and
 * plays it. AssignValues resolves the inputs, then Run measures the difference, maps it to an
 * index and plays that clip.
 */
#include "framework_integration/ep03/ActionPlayArrowAudio.h"

#include <cmath>

namespace Qv_Episode03 {

ActionPlayArrowAudio::ActionPlayArrowAudio() {
    category = 18;
    isDisplayed = true;
    title = "Play Arrow Audio";
    description = "Used for playing arrow audio depending on the delta rotation.";
}

// Must keep the same order as Clips, since AssignValues pairs the two arrays by index.
std::array<int*, 8> ActionPlayArrowAudio::ClipParameterIDs() {
    return {&ID01, &ID02, &ID03, &ID04, &ID05, &ID06, &ID07, &ID08};
}

std::array<std::shared_ptr<engine::AudioClip>*, 8> ActionPlayArrowAudio::Clips() {
    return {&SFX01, &SFX02, &SFX03, &SFX04, &SFX05, &SFX06, &SFX07, &SFX08};
}

void ActionPlayArrowAudio::AssignValues(Parameters& parameters) {
    ArrowTransform = AssignFile(parameters, arrowParameterID, arrowID, ArrowTransform.Get());
    NewZRotation = AssignFloat(parameters, newZRotationParameterID, NewZRotation);
    soundObject = AssignFile(parameters, soundParameterID, soundID, soundObject.Get());
    const auto ids = ClipParameterIDs();
    const auto clips = Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        *clips[i] = AssignObject(parameters, *ids[i], *clips[i]);
    }
}

// From 350 to 10, fmod gives -340, adding 360 gives 20. From 10 to 350, 340 becomes -20 and the
// result is again 20.
float ActionPlayArrowAudio::DeltaDegrees(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return std::abs(delta);
}

int ActionPlayArrowAudio::ClipIndex(float delta) {
    for (int i = 0; i < 7; ++i) {
        if (delta <= kStepDegrees * static_cast<float>(i + 1)) {
            return i;
        }
    }
    // Reached above 157.5 degrees, so the index always fits the eight clips.
    return 7;
}

float ActionPlayArrowAudio::Run() {
    const engine::GameObject* arrow = ArrowTransform.Get();
    FrameworkSound* sound = soundObject.Get();
    // Without an arrow or a sound object nothing is played.
    if (arrow == nullptr || sound == nullptr) {
        return 0.0f;
    }
    const int index = ClipIndex(DeltaDegrees(arrow->EulerAngles().z, NewZRotation));
    sound->Play(*Clips()[static_cast<std::size_t>(index)], false, 0);
    return 0.0f;
}

}  // namespace Qv_Episode03
