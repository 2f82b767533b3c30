#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/KeyCode.h"
#include "engine/Ref.h"

namespace VTL_Episode01 {

// Time-scale keys: with Left Alt held, the top-row keys 1 to 4 choose 1, 5, 10 or 50, and the choice is
// set again in every frame the game is not paused. The first one is kept for the run; later ones go.
class TimeScaleKeyboard : public engine::Component {
public:
    struct TimeScaleKeyCombo {
        float TimeScale = 1.0f;
        engine::KeyCode KeyCode = engine::KeyCode::Alpha1;
    };

    bool DoRequireKeysDown = true;
    std::vector<engine::KeyCode> RequiredKeysDown{engine::KeyCode::LeftAlt};
    std::vector<TimeScaleKeyCombo> TimeScaleKeyComboList{{1.0f, engine::KeyCode::Alpha1},
                                                         {5.0f, engine::KeyCode::Alpha2},
                                                         {10.0f, engine::KeyCode::Alpha3},
                                                         {50.0f, engine::KeyCode::Alpha4}};
    bool PreventSettingTimeScaleFromZero = true;
    // The chosen time scale; below 0 while none is chosen.
    float CurrentlySetTimeScale = -1.0f;

    static TimeScaleKeyboard* Instance() { return _instance.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HoldChosenTimeScale();

    static inline engine::Ref<TimeScaleKeyboard> _instance;
};

}  // namespace VTL_Episode01
