/*
 * Moves the audio listener's volume step by step, driven by two flags that Awake sets and Update
 * reads. While both flags are set, the fade-out goes first and the fade-in waits for it to end.
 * FadeStep does the arithmetic for both directions, and its result clears the flag.
 */
#include "episodes/audio/ep02/SceneFader.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioListener.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode02 {

namespace {

// One step towards the target; true when the volume has reached it.
bool FadeStep(float target) {
    // Capped at 1 so that a frame longer than 10 seconds lands on the target instead of passing
    // it. A frame of 0.5 seconds gives 0.05, so a fade-in from 0 goes to 0.05, then 0.0975. With
    // short frames, silence to full takes about 69 seconds.
    const float step = std::min(1.0f, static_cast<float>(engine::Time::DeltaTime()) / 10.0f);
    float volume = engine::AudioListener::Volume();
    volume += (target - volume) * step;
    const bool reached = std::fabs(target - volume) <= SceneFader::kFadeTolerance;
    engine::AudioListener::SetVolume(reached ? target : volume);
    return reached;
}

}  // namespace

void SceneFader::RegisterType() {
    using F = SceneFader;
    engine::TypeRegistry::Component<F>("VTL_Episode02.SceneFader")
        .Field("ScenesWhereNOFadeIn", &F::ScenesWhereNOFadeIn)
        .Field("FadeINAL", &F::FadeINAL)
        .Field("IsFadingOutSound", &F::IsFadingOutSound)
        .Field("IsFadingInSound", &F::IsFadingInSound)
        .Field("IsFirstWake", &F::IsFirstWake)
        .Operation("DoFadeIn", &F::DoFadeIn);
}

void SceneFader::Awake() {
    if (!IsFirstWake) {
        IsFadingOutSound = true;
        engine::Log::Info("IsFadingOutSound: True");
        IsFirstWake = true;
    }
    engine::AudioListener::SetVolume(0.0f);
    IsFadingInSound = true;
    engine::Log::Info("IsFadingInSound: True");
    const std::string scene = Qv_Episode02::EngineVersionHandler::GetCurrentSceneName();
    // The fade-in flag is already set, so a listed scene skips only this immediate step.
    if (std::find(ScenesWhereNOFadeIn.begin(), ScenesWhereNOFadeIn.end(), scene) ==
        ScenesWhereNOFadeIn.end()) {
        FadeInStep();
    }
}

void SceneFader::Update() {
    if (IsFadingOutSound) {
        FadeOutStep();
    } else if (IsFadingInSound) {
        FadeInStep();
    }
}

void SceneFader::FadeOutStep() {
    if (FadeStep(0.0f)) {
        IsFadingOutSound = false;
        engine::Log::Info("IsFadingOutSound: False");
    }
}

void SceneFader::FadeInStep() {
    if (FadeStep(1.0f)) {
        IsFadingInSound = false;
        engine::Log::Info("IsFadingInSound: False");
    }
}

void SceneFader::DoFadeIn() {
    // Runs the action list if one is set; the volume and the flags stay as they are.
    if (FadeINAL) {
        FadeINAL->Interact();
    }
}

}  // namespace VTL_Episode02
