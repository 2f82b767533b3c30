#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace VTL_Episode02 {

// A slot machine's reel: spins through its sprites, stops on a key frame once the spin time is over,
// rests, and spins again (or lands once on the sevens and stays still).
class SlotMachineAnimatorScript : public engine::Component {
public:
    std::vector<std::string> AnimationSprites;
    std::vector<int> KeyFrameIndexes;
    engine::Ref<engine::SpriteRenderer> AnimationSprite;
    int SevenKeyFrameIndex = 0;
    int AnimationFrames = 16;
    float SlotStopTime = 4.0f;
    float IdleWaitTime = 4.0f;
    float ExtraDelay = 0.0f;
    bool IsMachinePlaying = true;
    bool WinSevens = false;
    bool PlayOnlyOnce = false;
    engine::Ref<engine::Animator> test;
    float timeToWait = 0.0f;
    float timeUntilSlotStop = 0.0f;
    int currentFrame = 0;

    static void RegisterType();

    void StartSlotMachine();
    void StartSlotMachineWinSevens();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RandomizeSlotMachine();
    void SwitchFrame();
    void ShowFrame();
    engine::Routine Rest(float seconds);

    bool enabledOnce_ = false;
};

}  // namespace VTL_Episode02
