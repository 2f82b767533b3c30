/*
 * Sets the time scale from key presses and puts the chosen value back each frame if something else
 * has changed it. One instance survives scene loads, so two of them cannot fight over the scale.
 */
#include "devtools/ep01/TimeScaleKeyboard.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace VTL_Episode01 {

void TimeScaleKeyboard::Awake() {
    if (TimeScaleKeyboard* known = _instance.Get(); known != nullptr && known != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void TimeScaleKeyboard::OnDestroy() {
    // A duplicate removed by Awake must not clear the surviving instance's slot.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void TimeScaleKeyboard::Update() {
    // A pause by others is never overridden.
    if (PreventSettingTimeScaleFromZero && engine::Time::TimeScale() <= 0.0) {
        return;
    }
    if (DoRequireKeysDown) {
        for (const engine::KeyCode key : RequiredKeysDown) {
            if (!engine::Input::GetKey(key)) {
                // The required keys guard just the choosing of a new scale; the earlier choice is
                // still held without them.
                HoldChosenTimeScale();
                return;
            }
        }
    }
    // The loop does not stop at a match, so if several combo keys go down in one frame the last in
    // the list wins.
    for (const TimeScaleKeyCombo& combo : TimeScaleKeyComboList) {
        if (engine::Input::GetKeyDown(combo.KeyCode)) {
            CurrentlySetTimeScale = combo.TimeScale;
            engine::Time::SetTimeScale(combo.TimeScale);
        }
    }
    HoldChosenTimeScale();
}

void TimeScaleKeyboard::HoldChosenTimeScale() {
    const double timeScale = engine::Time::TimeScale();
    // A scale of zero is left alone, so a pause lasts until something lifts it, and a negative
    // choice means there is nothing to hold. With 2 chosen, a scale reset to 1 elsewhere returns
    // to 2 here.
    if (timeScale > 0.0 && CurrentlySetTimeScale >= 0.0f && timeScale != CurrentlySetTimeScale) {
        engine::Time::SetTimeScale(CurrentlySetTimeScale);
    }
}

}  // namespace VTL_Episode01
