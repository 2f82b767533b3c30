/*
 * Steps a sprite renderer through a list of sprites, using two clocks: timeToWait counts down to
 * the next sprite, and timeUntilSlotStop counts up to the end of the spin. Once the spin time is
 * reached, SwitchFrame looks for a key frame on each step and, on finding one, starts the Rest
 * routine. Rest clears IsMachinePlaying, which makes Update idle, and sets it again after the wait
 * unless the reel is to play only once.
 */
#include "episodes/animators/ep02/SlotMachineAnimatorScript.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode02 {

void SlotMachineAnimatorScript::RegisterType() {
    using S = SlotMachineAnimatorScript;
    engine::TypeRegistry::Component<S>("VTL_Episode02.SlotMachineAnimatorScript")
        .Field("AnimationSprites", &S::AnimationSprites)
        .Field("KeyFrameIndexes", &S::KeyFrameIndexes)
        .Field("SevenKeyFrameIndex", &S::SevenKeyFrameIndex)
        .Field("AnimationFrames", &S::AnimationFrames)
        .Field("SlotStopTime", &S::SlotStopTime)
        .Field("IdleWaitTime", &S::IdleWaitTime)
        .Field("ExtraDelay", &S::ExtraDelay)
        .Field("IsMachinePlaying", &S::IsMachinePlaying)
        .Field("test", &S::test)
        .Operation("StartSlotMachine", &S::StartSlotMachine)
        .Operation("StartSlotMachineWinSevens", &S::StartSlotMachineWinSevens);
}

void SlotMachineAnimatorScript::StartSlotMachine() {
    IsMachinePlaying = true;
}

void SlotMachineAnimatorScript::StartSlotMachineWinSevens() {
    IsMachinePlaying = true;
    // The reel still spins its full time; this flag only changes which sprite it lands on.
    WinSevens = true;
    PlayOnlyOnce = true;
}

void SlotMachineAnimatorScript::OnEnable() {
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    // The spin and rest times together stay the scene's two values plus 2, whatever the extra delay:
    // machines with different delays stop at different moments but keep one rhythm.
    SlotStopTime += ExtraDelay;
    // With both times at 4 and a delay of 0.5, the spin lasts 4.5 seconds and the rest 5.5, 10
    // together.
    IdleWaitTime += 2.0f - ExtraDelay;
    AnimationSprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    // Seconds per sprite: 16 frames a second give 0.0625. AnimationFrames must be above zero.
    timeToWait = 1.0f / static_cast<float>(AnimationFrames);
    RandomizeSlotMachine();
    timeUntilSlotStop = 0.0f;
}

void SlotMachineAnimatorScript::RandomizeSlotMachine() {
    currentFrame = engine::Random::Range(0, static_cast<int>(AnimationSprites.size()) - 1);
    ShowFrame();
}

void SlotMachineAnimatorScript::ShowFrame() {
    engine::SpriteRenderer* renderer = AnimationSprite.Get();
    // An index outside the list, such as a SevenKeyFrameIndex set too high in the scene, leaves
    // the last sprite showing.
    if (renderer != nullptr && currentFrame >= 0 &&
        currentFrame < static_cast<int>(AnimationSprites.size())) {
        renderer->sprite = AnimationSprites[static_cast<std::size_t>(currentFrame)];
    }
}

void SlotMachineAnimatorScript::Update() {
    if (!IsMachinePlaying) {
        return;
    }
    const auto dt = static_cast<float>(engine::Time::DeltaTime());
    timeUntilSlotStop += dt;
    // Past the stop time the reel no longer waits between sprites but moves on one each frame, so
    // it reaches a key frame quickly.
    if (timeToWait <= 0.0f || timeUntilSlotStop >= SlotStopTime) {
        SwitchFrame();
    } else {
        timeToWait -= dt;
    }
}

void SlotMachineAnimatorScript::SwitchFrame() {
    ++currentFrame;
    if (currentFrame >= static_cast<int>(AnimationSprites.size())) {
        currentFrame = 0;
    }
    ShowFrame();
    // Time alone does not stop the reel: it runs on until currentFrame is one of KeyFrameIndexes,
    // and never stops if none of them is a valid sprite index.
    if (timeUntilSlotStop >= SlotStopTime &&
        std::find(KeyFrameIndexes.begin(), KeyFrameIndexes.end(), currentFrame) != KeyFrameIndexes.end()) {
        if (WinSevens) {
            // The index moves along with the sprite, so a later spin carries on from the sevens.
            currentFrame = SevenKeyFrameIndex;
            ShowFrame();
        }
        StartRoutine(Rest(IdleWaitTime));
        // Without this the next spin would count as over at once and stop on the first key frame
        // it met.
        timeUntilSlotStop = 0.0f;
        WinSevens = false;
    }
    timeToWait = 1.0f / static_cast<float>(AnimationFrames);
}

engine::Routine SlotMachineAnimatorScript::Rest(float seconds) {
    IsMachinePlaying = false;
    co_await engine::WaitForSeconds{seconds};
    if (!PlayOnlyOnce) {
        IsMachinePlaying = true;
    }
}

}  // namespace VTL_Episode02
