#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "episodes/effects/IValueBehavior.h"

// Eases one number of Target (a component with the global value interface) from ValueRange.x to .y over
// Duration seconds, as a rule a film grain's strength.
class SetValueBehaviour : public engine::Component {
public:
    engine::Ref<engine::Component> Target;
    float Duration = 0.0f;
    bool ResetOnDisable = true;
    engine::Vector2 ValueRange{0.0f, 1.0f};
    bool UseCurve = false;
    engine::AnimationCurve Curve;
    bool StartOnEnable = true;

    void TweenValue();
    engine::Routine TweenValueRoutine();
    // The value at a time fraction 0..1.
    float GetTimedTweenValue(float t) const;
    void SetTargetValue(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Target as the value interface; none when it does not implement it. Checked against Target on use,
    // so that a target destroyed meanwhile is not reached.
    IValueBehavior* ValueTarget() const;

    IValueBehavior* _vb = nullptr;
};
