/*
 * Declares a two-way position tween that can stand wherever a TweenExtendedBase is expected.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "episodes/effects/ep01/TweenExtendedBase.h"

namespace VTL_Episode01 {

// Tweens its object's world position to one of two ends; starting one direction cancels the other.
class SinglePositionInterpolation : public TweenExtendedBase {
public:
    engine::Ref<engine::GameObject> _myTransform;
    // Set from the creation of a tween until it completes or is dropped, and empty otherwise.
    engine::TweenHandle MyTween;
    engine::Vector3 SourcePosition;
    engine::Vector3 TargetPosition;
    engine::Ease EaseType = engine::Ease::InOutSine;
    float Duration = 1.0f;

    static void RegisterType();

    // Only stores the value: a tween already running keeps its duration, and the next start uses
    // the new one.
    void SetDuration(float duration) override { Duration = duration; }
    void StartTweenForward(TweenCompleted onTweenCompleted) override;
    void StartTweenBack(TweenCompleted onTweenCompleted) override;
    engine::TweenConfig SetupConfig() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartTween(engine::Vector3 target, TweenCompleted onTweenCompleted);
    void DropTween();

    // Holds the callback of the latest started tween, which may be empty.
    TweenCompleted completed_;
};

}  // namespace VTL_Episode01
