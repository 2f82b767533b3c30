#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The first scene of builds whose data come in an expansion file: waits until the engine's data path is
// that file, then loads build scene 1 with a progress bar.
class AndroidLoadObbSplitBuild : public engine::Component {
public:
    // A data path that has not become the expansion file after this many seconds of real time is
    // reported and the next scene loaded all the same, instead of waiting for ever.
    static constexpr double ObbWaitTimeout = 30.0;

    bool ObbIsOK = false;
    float DebugTimeDelayBeforeActivation = 0.0f;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Slider> SliderProgress;

    engine::Routine LoadAsync();

protected:
    void Start() override;
    void Update() override;

private:
    double _giveUpAt = 0.0;
};
